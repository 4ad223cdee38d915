#pragma once

#include "Image.h"

namespace bake {

struct Colour {
    double red = 1;
    double green = 1;
    double blue = 1;
};

// How a bitmap font looks. Lengths are in points.
struct FontStyle {
    std::string name;
    Path face;
    double size = 0;
    double lineHeight = 0;
    double raise = 0;   // Of the middle of a capital, above the middle of its line.
    double spacing = 0; // Added between letters.
    double outline = 0;
    double shadow = 0; // How far down the outline is repeated.
    Colour top;
    Colour bottom;
    Colour ink; // Of the outline.
};

// Writes a ".fnt" for each style, and the one page that they share.
bool bakeBitmapFonts(const std::vector<FontStyle>& styles, int pixelsPerPoint, const Path& folder);

} // namespace bake
