/*
 * Holds pictures as straight RGBA pixels between drawing and saving. Cairo draws with
 * premultiplied colour, so drawn() lets it work on a canvas of its own and converts the outcome
 * once. Cropping and pasting then move whole pixels without blending, and save() hands the same
 * buffer to the JPEG or PNG writer. Pixel access has no bounds checks, so callers must keep their
 * boxes and positions inside the picture.
 */
#include "Image.h"

#include <algorithm>
#include <memory>
#include <png.h>
#include <stb/stb_image_write.h>

namespace bake {

// The pixels start as zeros, that is, transparent. The cast comes first so that the product is not
// worked out in int.
Image::Image(int width, int height) : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height) {}

Image Image::drawn(int width, int height, const std::function<void(cairo_t*)>& draw)
{
    // Cairo draws straight into this memory, four bytes to a pixel without padding. The inner
    // scope ends the context and the surface before the canvas is read.
    std::vector<uint32_t> canvas(static_cast<size_t>(width) * height);
    {
        const std::shared_ptr<cairo_surface_t> surface(
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvas.data()), CAIRO_FORMAT_ARGB32,
                                                width, height, width * 4),
            cairo_surface_destroy);
        const std::shared_ptr<cairo_t> context(cairo_create(surface.get()), cairo_destroy);
        draw(context.get());
        cairo_surface_flush(surface.get());
    }

    Image image(width, height);
    std::transform(canvas.begin(), canvas.end(), image.m_pixels.begin(), [](uint32_t premultiplied) {
        const uint32_t alpha = premultiplied >> 24;
        // Clear pixels carry no colour, and the division below needs an alpha above 0.
        if (alpha == 0)
            return Pixel{};
        const auto straight = [&](int shift) {
            // Divides the alpha out, rounding to nearest: 64 at alpha 128 gives (64 * 255 + 64) /
            // 128 = 128. The limit catches a colour that is larger than its alpha.
            return static_cast<uint8_t>(std::min(255U, ((premultiplied >> shift & 255) * 255 + alpha / 2) / alpha));
        };
        return Pixel{straight(16), straight(8), straight(0), static_cast<uint8_t>(alpha)};
    });
    return image;
}

Box Image::visibleBox() const
{
    int left = m_width;
    int top = m_height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (at(x, y).alpha != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                // Rows are visited downwards, so the last one seen is the lowest.
                bottom = y;
            }
    // Columns 3 to 5 make a width of 5 - 3 + 1 = 3.
    return right < 0 ? Box{0, 0, 1, 1} : Box{left, top, right - left + 1, bottom - top + 1};
}

Image Image::cropped(Box box) const
{
    Image part(box.width, box.height);
    for (int y = 0; y < box.height; ++y)
        std::copy_n(&at(box.x, box.y + y), box.width, &part.at(0, y));
    return part;
}

// Needs a picture of at least one pixel and a free pixel on each side of the place. Column -1 is
// clamped to column 0 and column m_width to the last one, and the corners follow from both.
void Image::pasteExtruded(const Image& image, int x, int y)
{
    for (int row = -1; row <= image.m_height; ++row)
        for (int column = -1; column <= image.m_width; ++column)
            at(x + column, y + row) =
                image.at(std::clamp(column, 0, image.m_width - 1), std::clamp(row, 0, image.m_height - 1));
}

bool Image::save(const Path& file) const
{
    if (!makeFolder(file.parent_path()))
        return false;

    int written = 0;
    if (file.extension() == ".jpg") {
        constexpr int quality = 92;
        // The writer takes four channels but leaves the alpha out, as JPEG has none.
        written = stbi_write_jpg(file.c_str(), m_width, m_height, 4, m_pixels.data(), quality);
    } else {
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        png.width = m_width;
        png.height = m_height;
        png.format = PNG_FORMAT_RGBA;
        png.flags = PNG_IMAGE_FLAG_FAST;
        // A row stride of 0 means that the rows are tightly packed, as they are in m_pixels.
        written = png_image_write_to_file(&png, file.c_str(), 0, m_pixels.data(), 0, nullptr);
    }
    return written != 0 || fail(file, 0, "cannot be written");
}

} // namespace bake
