/*
 * Renders a sheet's pictures, packs them into one texture and describes them in a property list.
 * The first loop renders and crops each picture and records what is known before packing; the
 * second adds the rectangles that the packer chose. Images, frames and places are matched by
 * index, so their order must stay the same throughout. Texture and lists are written only after
 * all of that has succeeded.
 */
#include "Sheet.h"

#include "Packer.h"
#include "PropertyList.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace bake {

bool Sheet::bake(int pixelsPerPoint, const Path& folder) const
{
    const double pixelsPerUnit = pixelsPerPoint * resolution;

    PropertyList list;
    list.top().set("texture", textureName);
    list.top().set("pixelsPerUnit", fmt::format("{:g}", pixelsPerUnit));
    auto frameList = list.top().addDictionary("frames");

    std::vector<Image> images;
    std::vector<PropertyList::Dictionary> frames;
    for (const auto& picture : pictures) {
        const auto image = picture.render(pixelsPerUnit);
        if (!image)
            return false;

        // A nine-slice stays whole, as its borders are measured from its edges.
        const auto kept = picture.slice ? Box{0, 0, image->width(), image->height()} : image->visibleBox();
        images.push_back(image->cropped(kept));

        auto& frame = frames.emplace_back(frameList.addDictionary(picture.name));
        // Size is that of the uncropped picture, and offset tells where the crop began: a 64 by 64
        // picture whose visible box starts at 10, 12 gets "64 64" and "10 12".
        frame.set("size", fmt::format("{} {}", image->width(), image->height()));
        frame.set("offset", fmt::format("{} {}", kept.x, kept.y));
        if (picture.slice) {
            // Borders come in the picture's units: at 2 pixels per unit, 4.3 becomes 9.
            const auto border = [&](int side) { return std::lround((*picture.slice)[side] * pixelsPerUnit); };
            frame.set("slice", fmt::format("{} {} {} {}", border(0), border(1), border(2), border(3)));
        }
    }

    const auto page = pack(images);
    if (!page)
        return fail(source, 0, fmt::format("the pictures do not fit on {0} x {0} pixels", Image::largestSide));
    for (size_t index = 0; index < frames.size(); ++index) {
        const auto& place = page->places[index];
        frames[index].set("rect", fmt::format("{} {} {} {}", place.x, place.y, place.width, place.height));
    }
    return page->image.save(folder / textureName) &&
           std::all_of(listNames.begin(), listNames.end(), [&](const auto& name) { return list.save(folder / name); });
}

} // namespace bake
