#pragma once

#include <string_view>

// The game's own shader programs, by their keys in the shader cache.
namespace aror::Shaders {

// Grey by how bright each channel looks.
inline constexpr std::string_view Greyscale = "greyscale";
// Grey by the plain average.
inline constexpr std::string_view Greyscale1 = "greyscale1";
inline constexpr std::string_view Masking = "masking";

// Adds those that the cache lacks.
void addToCache();

} // namespace aror::Shaders
