/*
 * Draws one SVG document at a given scale into an image, or reports why it cannot.
 */
#include "Picture.h"

#include <cmath>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <memory>

namespace bake {

std::optional<Image> Picture::render(double pixelsPerUnit) const
{
    const RsvgRectangle viewport{0, 0, width * pixelsPerUnit, height * pixelsPerUnit};
    // Checked before any memory is taken: 2100 units at 2 pixels each make 4200, over the limit of
    // 4096.
    if (std::max(viewport.width, viewport.height) > Image::largestSide) {
        fail(file, line, fmt::format("{} is more than {} pixels across", name, Image::largestSide));
        return std::nullopt;
    }

    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (handle) {
        // A part of a pixel gets a whole one, so 64.2 becomes 65, but rounding noise such as
        // 64.0000001 stays 64.
        const auto whole = [](double pixels) { return std::max(1, static_cast<int>(std::ceil(pixels - 0.001))); };
        auto image = Image::drawn(whole(viewport.width), whole(viewport.height), [&](cairo_t* context) {
            rsvg_handle_render_document(handle.get(), context, &viewport, &error);
        });
        // Drawing is over once drawn() returns, so an error from it is already known here.
        if (!error)
            return image;
    }
    fail(file, line, fmt::format("{} cannot be drawn: {}", name, error ? error->message : "no reason given"));
    return std::nullopt;
}

} // namespace bake
