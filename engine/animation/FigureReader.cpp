/*
 * Runs a derived reader's steps and turns their faults into one report. fail() does not stop the
 * steps: they run on with null values and fallbacks, so what they built counts only if read()
 * returns true. JSON type errors thrown on the way end up as the same kind of fault. Sheets must
 * be added before picture() can find a name in them.
 */
#include "engine/animation/FigureReader.h"

#include "engine/base/Text.h"
#include "engine/runtime/Assets.h"

#include <fmt/format.h>
#include <json/reader.h>

#include <sstream>

namespace engine {

bool FigureReader::read(std::string_view file, const Callback& steps)
{
    try {
        steps();
    } catch (const Json::Exception& wrongType) {
        fail(wrongType.what());
    }
    if (!fault.empty())
        assets().reportMissing(file, "is malformed: " + fault);
    return !hasFailed();
}

Json::Value FigureReader::parse(std::string_view file)
{
    const auto text = assets().read(file);
    if (!text) {
        reported = true;
        return {};
    }

    Json::CharReaderBuilder builder;
    builder["failIfExtra"] = true;
    builder["rejectDupKeys"] = true;
    std::istringstream stream(*text);
    Json::Value root;
    std::string errors;
    if (Json::parseFromStream(builder, stream, &root, &errors))
        return root;

    std::replace(errors.begin(), errors.end(), '\n', ' ');
    enter("file", file);
    fail(errors);
    return {};
}

void FigureReader::addSheet(std::string_view file)
{
    // Without this check, a later sheet that loads would set `reported` back to false and hide the
    // earlier failure.
    if (hasFailed())
        return;
    sheets.push_back(readSpriteSheet(file));
    reported = sheets.back().empty();
}

SpriteFrame FigureReader::picture(const std::string& name)
{
    // Sheets are searched in the order they were added, so the first one wins when two hold the
    // same name.
    for (const auto& sheet : sheets)
        if (const auto* frame = sheet.find(name + ".png"))
            return *frame;
    fail(fmt::format("there is no picture \"{}\"", name));
    return {};
}

float FigureReader::positive(const Json::Value& object, const char* key, float fallback)
{
    // NaN and infinity fail as well. A caller that passes 0 as `fallback` makes the key
    // compulsory.
    const float number = object.get(key, fallback).asFloat();
    if (number > 0 && std::isfinite(number))
        return number;
    fail(fmt::format("\"{}\" must be above 0", key));
    return 1;
}

void FigureReader::enter(std::string_view kind, std::string_view name)
{
    place = fmt::format("{} \"{}\": ", kind, name);
}

void FigureReader::fail(std::string_view reason)
{
    if (!hasFailed())
        fault = place + std::string(reason);
}

std::vector<std::string> FigureReader::words(const Json::Value& text)
{
    auto pieces = split(text.asString(), ' ');
    std::erase(pieces, "");
    return pieces;
}

} // namespace engine
