#include "engine/render/Image.h"

#include <SDL_image.h>

#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface owned(SDL_Surface* surface)
{
    return {surface, SDL_FreeSurface};
}

} // namespace

Image Image::filled(int width, int height, Color color)
{
    return {width, height, std::vector(static_cast<std::size_t>(width) * height, color)};
}

std::optional<Image> Image::decode(std::string_view bytes)
{
    // Done once, ahead of any second thread.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (bytes.empty())
        return std::nullopt;
    Surface surface = owned(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = owned(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Image image{surface->w, surface->h, {}};
    const auto* first = static_cast<const Color*>(surface->pixels);
    image.pixels.assign(first, first + static_cast<std::size_t>(image.width) * image.height);
    for (Color& pixel : image.pixels)
        if (pixel.a != 255)
            pixel = pixel.a == 0 ? Color{0, 0, 0, 0} : pixel.premultiplied();
    return image;
}

bool Image::savePng(const std::filesystem::path& path) const
{
    const Surface surface = owned(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height,
                                                                     32, width * 4, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
