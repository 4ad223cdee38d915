#pragma once

#include "Image.h"

#include <array>

namespace bake {

// One picture of an SVG source, as a document that stands alone.
struct Picture {
    std::string name;
    Path file;
    int line = 0;
    double width = 0;
    double height = 0;
    std::optional<std::array<double, 4>> slice; // Left, top, right, bottom.
    std::string svg;

    std::optional<Image> render(double pixelsPerUnit) const;
};

} // namespace bake
