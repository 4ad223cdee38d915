#pragma once

#include "Image.h"

namespace bake {

struct Page {
    Image image;
    std::vector<Box> places; // In the order of the images given.
};

// Lays the images out, two pixels apart, on as small a page as it can find. Nothing if the largest page is too small.
std::optional<Page> pack(const std::vector<Image>& images);

} // namespace bake
