#pragma once

#include "Files.h"

namespace bake {

// The file of an installed font, given as "Family" or "Family:style=Bold". Never a substitute.
std::optional<Path> findFont(const std::string& name);

} // namespace bake
