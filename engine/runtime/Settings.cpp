/*
 * Holds the settings as one dictionary in memory, read whole by open() and written whole by
 * flush(). The setters go through store(), which notes in `changed` whether there is anything to
 * write.
 */
#include "engine/runtime/Settings.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/PropertyList.h"
#include "engine/base/Ref.h"

namespace engine {

void Settings::open(std::filesystem::path path)
{
    file = std::move(path);
    // Starting empty means that an absent or malformed file leaves only the fallbacks. Changes not
    // yet flushed to a former file are dropped.
    values = Value::dictionary();
    changed = false;
    const auto xml = readFile(file);
    if (!xml)
        return;
    if (const auto stored = parsePropertyList(*xml); stored && stored->isDictionary())
        values = *stored;
    else
        logWarning("{} is malformed; the default settings apply", file.string());
}

void Settings::flush()
{
    if (!changed || file.empty())
        return;
    // After a failed write `changed` stays true, so the next flush tries again.
    changed = !replaceFile(file, writePropertyList(values));
    if (changed)
        logError("{} could not be written", file.string());
}

std::string Settings::getText(std::string_view key, std::string_view fallback) const
{
    // The fallback is for an absent key only; a stored empty text is answered as it is.
    return values.has(key) ? values[key].text() : std::string(fallback);
}

bool Settings::getBool(std::string_view key, bool fallback) const
{
    return values.has(key) ? values[key].toBool() : fallback;
}

std::int64_t Settings::getInt(std::string_view key, std::int64_t fallback) const
{
    return values.has(key) ? values[key].toInt64() : fallback;
}

double Settings::getReal(std::string_view key, double fallback) const
{
    return values.has(key) ? values[key].toDouble() : fallback;
}

void Settings::store(std::string_view key, Value value)
{
    // Storing an equal value doesn't cause a write, but an earlier change still counts.
    changed = changed || values[key] != value;
    values.set(std::string(key), value);
}

Settings& settings()
{
    return singleton<Settings>();
}

} // namespace engine
