/*
 * Finds asset files below the root, reads them and parses property lists. A failure comes back as
 * nothing or an empty value, and is logged at the first report for its name.
 */
#include "engine/runtime/Assets.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/PropertyList.h"
#include "engine/base/Ref.h"

#include <algorithm>

namespace engine {

std::optional<std::filesystem::path> Assets::find(std::string_view name) const
{
    const std::filesystem::path relative(name);
    // Whole path components are compared: "a/../b" is refused, while "a..b" is an ordinary name.
    if (relative.has_root_path() || name.find('\0') != name.npos || std::ranges::count(relative, "..") > 0)
        return std::nullopt;
    // The search folder comes first, so its file hides one of the same name in the root.
    for (const auto& candidate : {root / searchFolder / relative, root / relative})
        if (std::error_code error; std::filesystem::is_regular_file(candidate, error))
            return candidate;
    return std::nullopt;
}

std::optional<std::string> Assets::read(std::string_view name)
{
    const auto path = find(name);
    auto content = path ? readFile(*path) : std::nullopt;
    if (!content)
        reportMissing(name);
    return content;
}

Value Assets::readPropertyList(std::string_view name)
{
    const auto xml = read(name);
    const auto list = xml ? parsePropertyList(*xml) : std::nullopt;
    // For an absent file read() has reported the name already, so this reason isn't logged.
    if (!list)
        reportMissing(name, "is malformed");
    return list.value_or(Value());
}

void Assets::reportMissing(std::string_view name, std::string_view reason)
{
    if (missing.emplace(name).second)
        logWarning("asset \"{}\" {}", name, reason);
}

Assets& assets()
{
    return singleton<Assets>();
}

} // namespace engine
