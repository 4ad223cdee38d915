#include "engine/render/DrawList.h"

namespace engine {

void DrawList::reset(Size size)
{
    vertices.clear();
    batches.clear();
    clips.assign(1, Rect{{}, size});
    stencil = {};
}

void DrawList::addFrame(const SpriteFrame& frame, const Transform& transform, Color color, const Material& material)
{
    if (frame)
        addQuad(frame.texture, frame.region, frame.filled, transform, color, material);
}

void DrawList::addFramePart(const SpriteFrame& frame, const Rect& part, const Rect& target, const Transform& transform,
                            Color color, const Material& material)
{
    const Rect shown = part.intersection(frame.filled);
    if (!frame || shown.isEmpty())
        return;
    // Where `shown` lies in `to`, if `from` were laid over it.
    const auto mapped = [&shown](const Rect& from, const Rect& to) {
        const Point scale{to.size.width / from.size.width, to.size.height / from.size.height};
        return Rect{to.origin + Point{(shown.minX() - from.minX()) * scale.x, (shown.minY() - from.minY()) * scale.y},
                    {shown.size.width * scale.x, shown.size.height * scale.y}};
    };
    // Textures count from the top.
    Rect region = mapped(frame.filled, frame.region);
    region.origin.y = frame.region.minY() + frame.region.maxY() - region.maxY();
    addQuad(frame.texture, region, mapped(part, target), transform, color, material);
}

void DrawList::addQuad(const Ref<Texture>& texture, const Rect& region, const Rect& target, const Transform& transform,
                       Color color, const Material& material)
{
    const Rect& clip = clips.back();
    if (color.a == 0 || clip.intersection(transform.apply(target)).isEmpty())
        return;

    const auto continues = [&](const Batch& batch) {
        return batch.texture == texture && batch.material == material && batch.clip == clip && batch.stencil == stencil;
    };
    if (batches.empty() || !continues(batches.back()))
        batches.push_back({texture, material, clip, stencil, static_cast<int>(vertices.size() / 4)});
    ++batches.back().quadCount;

    const Color premultiplied = color.premultiplied();
    for (const Point corner : {Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopRight, Anchor::TopLeft})
        vertices.push_back({transform.apply(target.at(corner)), region.at({corner.x, 1 - corner.y}), premultiplied});
}

} // namespace engine
