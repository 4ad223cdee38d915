#pragma once

#include "Prelude.h"

namespace Json {
class Value;
}

// Between JSON and trees of values, whose leaves are all texts.
namespace aror::JsonHelper {

// Nothing when the text is not JSON; `error` then says where and why. Comments are allowed.
std::optional<Value> parse(std::string_view json, std::string* error = nullptr);
// Documents hold their lists of names as JSON inside a text. Empty when the text is no such list.
std::vector<std::string> parseTextList(std::string_view json);
// Members are written in the order of their names, and an empty dictionary as null.
std::string write(const Value& tree);
std::string writeStyled(const Value& tree);

// Numbers and flags become texts, and nulls are dropped.
Value ParseJsonObject(const Json::Value& json);
Json::Value SerializeCCObject(const Value& tree);

// The value laid out for the debug log, a line for each member.
std::string printTree(std::string_view json);
std::string PrintJsonTree(const Json::Value& json, int depth = 0);
std::string PrintJsonValue(const Json::Value& json);

} // namespace aror::JsonHelper
