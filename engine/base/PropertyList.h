#pragma once

#include "engine/base/Value.h"

#include <optional>

namespace engine {

// Reads an XML property list. Numbers become their texts, flags "1" and "0". Nothing when it is malformed.
std::optional<Value> parsePropertyList(std::string_view xml);
std::string writePropertyList(const Value& root);

} // namespace engine
