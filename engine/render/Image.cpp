/*
 * Decodes PNG and JPEG bytes into an Image and saves an Image as PNG. decode() goes by the leading
 * bytes: a PNG signature leads to libpng, anything else to SDL_image, and a failure in either
 * gives an empty optional. Pixel memory is handed to the libraries as it is, so Color has to stay
 * four bytes in the order red, green, blue, alpha.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

// Larger sides are refused before memory is taken for the pixels. The largest square allowed still
// needs 16384 * 16384 * 4 bytes, which is 1 GiB.
constexpr unsigned LargestSide = 16384;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface owned(SDL_Surface* surface)
{
    return {surface, SDL_FreeSurface};
}

// Straight into the image: a sheet is too large to pass through a surface on the way.
std::optional<Image> decodePng(std::string_view bytes)
{
    png_image png{.version = PNG_IMAGE_VERSION};
    // Frees what libpng holds on every way out, the early returns included.
    const std::unique_ptr<png_image, decltype(&png_image_free)> reading(&png, png_image_free);
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) ||
        std::max(png.width, png.height) > LargestSide)
        return std::nullopt;
    // Set between reading the header and reading the pixels, this makes libpng convert any kind of
    // PNG to four bytes a pixel.
    png.format = PNG_FORMAT_RGBA;
    Image image = Image::filled(static_cast<int>(png.width), static_cast<int>(png.height), {});
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
        return std::nullopt;
    for (Color& pixel : image.pixels)
        if (pixel.a != 255)
            pixel = pixel.a == 0 ? Color{0, 0, 0, 0} : pixel.premultiplied();
    return image;
}

std::optional<Image> decodeJpeg(std::string_view bytes)
{
    // Done once, ahead of any second thread.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_JPG);
    // SDL_TRUE hands the stream over to SDL_image, which closes it even when the decoding fails.
    const Surface read = owned(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    const Surface surface = owned(read ? SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!surface)
        return std::nullopt;
    // Rows of a 32-bit surface have no padding, so the pixels can be copied as one block.
    const auto* first = static_cast<const Color*>(surface->pixels);
    return Image{surface->w, surface->h, {first, first + static_cast<std::size_t>(surface->w) * surface->h}};
}

} // namespace

Image Image::filled(int width, int height, Color color)
{
    return {width, height, std::vector(static_cast<std::size_t>(width) * height, color)};
}

std::optional<Image> Image::decode(std::string_view bytes)
{
    if (bytes.empty())
        return std::nullopt;
    return bytes.starts_with("\x89PNG") ? decodePng(bytes) : decodeJpeg(bytes);
}

bool Image::savePng(const std::filesystem::path& path) const
{
    // The surface borrows the pixels, and saving only reads them, which is why the const_cast does
    // no harm.
    const Surface surface = owned(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height,
                                                                     32, width * 4, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
