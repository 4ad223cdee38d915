#pragma once

#include "engine/base/Color.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// Pixels in memory, top row first, with the alpha multiplied in.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    static Image filled(int width, int height, Color color);
    // From the bytes of a PNG or JPEG file. May be called from any thread.
    static std::optional<Image> decode(std::string_view bytes);
    bool savePng(const std::filesystem::path& path) const;

    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

} // namespace engine
