#pragma once

#include "Files.h"

#include <cairo.h>
#include <cstdint>
#include <functional>

namespace bake {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Pixels with straight alpha, the top row first.
class Image {
public:
    static constexpr int largestSide = 4096;

    Image() = default;
    Image(int width, int height);
    static Image drawn(int width, int height, const std::function<void(cairo_t*)>& draw);

    int width() const { return m_width; }
    int height() const { return m_height; }

    // The smallest box around all that is not transparent; one pixel for an empty picture.
    Box visibleBox() const;
    Image cropped(Box box) const;

    // Copies `image` in, and repeats its edge one pixel further out so that filtering never reads a neighbour.
    void pasteExtruded(const Image& image, int x, int y);

    // JPEG for a name that ends in ".jpg", PNG for any other.
    bool save(const Path& file) const;

private:
    struct Pixel {
        uint8_t red, green, blue, alpha;
    };

    Pixel& at(int x, int y) { return m_pixels[y * m_width + x]; }
    const Pixel& at(int x, int y) const { return m_pixels[y * m_width + x]; }

    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};

} // namespace bake
