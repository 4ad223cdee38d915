#pragma once

#include "Files.h"

#include <json/value.h>

namespace bake {

// Reports a file that cannot be read or is not JSON.
std::optional<Json::Value> readJson(const Path& file);

} // namespace bake
