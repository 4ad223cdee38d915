/*
 * Converts between JSON text, jsoncpp's values and the game's own value trees. Reading goes from
 * text through jsoncpp into a tree, and writing takes the same way back; both conversions recurse
 * through arrays and objects. The print functions skip the tree and describe jsoncpp's values
 * directly, so they still show the original types and the nulls.
 */
#include "core/JsonHelper.h"

#include <json/json.h>

namespace aror::JsonHelper {
namespace {

std::optional<Json::Value> read(std::string_view text, std::string* error)
{
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value json;
    // jsoncpp reports bad syntax by returning false, but throws when the nesting exceeds its
    // limit. Catching that here lets callers treat both as a failed parse.
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &json, error))
            return json;
    } catch (const Json::Exception& tooDeep) {
        if (error)
            *error = tooDeep.what();
    }
    return std::nullopt;
}

std::string writeIndented(const Value& tree, const char* indentation)
{
    Json::StreamWriterBuilder builder;
    // An empty indentation makes jsoncpp write everything on one line.
    builder["indentation"] = indentation;
    builder["emitUTF8"] = true;
    return Json::writeString(builder, SerializeCCObject(tree));
}

Value parseArray(const Json::Value& json)
{
    Value array = Value::array();
    for (const Json::Value& element : json)
        if (!element.isNull())
            array.append(ParseJsonObject(element));
    return array;
}

Value parseObject(const Json::Value& json)
{
    Value dictionary = Value::dictionary();
    for (auto member = json.begin(); member != json.end(); ++member)
        if (!member->isNull())
            dictionary.set(member.name(), ParseJsonObject(*member));
    return dictionary;
}

} // namespace

std::optional<Value> parse(std::string_view json, std::string* error)
{
    const std::optional<Json::Value> parsed = read(json, error);
    return parsed ? std::optional(ParseJsonObject(*parsed)) : std::nullopt;
}

std::vector<std::string> parseTextList(std::string_view json)
{
    const Value list = parse(json).value_or(Value());
    // An empty text fails to parse as well, but it counts as having no list and so brings no
    // warning.
    if (!list.isArray() && !json.empty())
        logWarning("A document has \"{}\" where a JSON list belongs", json);
    std::vector<std::string> texts;
    for (const Value& element : list.elements())
        texts.push_back(element.text());
    return texts;
}

std::string write(const Value& tree)
{
    return writeIndented(tree, "");
}

std::string writeStyled(const Value& tree)
{
    return writeIndented(tree, "   ");
}

Value ParseJsonObject(const Json::Value& json)
{
    switch (json.type()) {
    case Json::intValue:
        return json.asInt64();
    case Json::uintValue:
        return json.asUInt64();
    case Json::realValue:
        return json.asDouble();
    case Json::stringValue:
        return json.asString();
    case Json::booleanValue:
        return Value::bit(json.asBool());
    case Json::arrayValue:
        return parseArray(json);
    case Json::objectValue:
        return parseObject(json);
    case Json::nullValue:
        break;
    }
    return {};
}

Json::Value SerializeCCObject(const Value& tree)
{
    // A number that was read as 5 is a text in the tree by now, so it is written back as "5", in
    // quotes.
    if (tree.isText())
        return tree.text();
    // A dictionary stays null until it gets a member.
    Json::Value json(tree.isArray() ? Json::arrayValue : Json::nullValue);
    for (const Value& element : tree.elements())
        json.append(SerializeCCObject(element));
    for (const auto& [name, member] : tree.members())
        if (member)
            json[name] = SerializeCCObject(member);
    return json;
}

std::string printTree(std::string_view json)
{
    return PrintJsonTree(read(json, nullptr).value_or(Json::Value()));
}

std::string PrintJsonTree(const Json::Value& json, int depth)
{
    std::string lines = fmt::format(" {{type=[{}], size={}}}", static_cast<int>(json.type()), json.size());
    // Scalars have size 0 in jsoncpp and end the recursion here. So do nulls and empty arrays or
    // objects, which print as "unknown type".
    if (json.size() == 0)
        return fmt::format("{} {}\n", lines, PrintJsonValue(json));
    lines += '\n';
    // For an array the key is the element's index, so the first one shows as "uint(0)". Each level
    // down adds one dash.
    for (auto member = json.begin(); member != json.end(); ++member)
        lines += fmt::format("{} subvalue({}) -{}", std::string(depth + 1, '-'), PrintJsonValue(member.key()),
                             PrintJsonTree(*member, depth + 1));
    return lines;
}

std::string PrintJsonValue(const Json::Value& json)
{
    switch (json.type()) {
    case Json::stringValue:
        return fmt::format("string({})", json.asString());
    case Json::booleanValue:
        return fmt::format("bool({:d})", json.asBool());
    case Json::intValue:
        return fmt::format("int({})", json.asInt64());
    case Json::uintValue:
        return fmt::format("uint({})", json.asUInt64());
    case Json::realValue:
        return fmt::format("double({:f})", json.asDouble());
    default:
        return "unknown type";
    }
}

} // namespace aror::JsonHelper
