/*
 * Turns pictures into clipped quads and groups them into batches while they are being added.
 * addFrame() and addFramePart() lead to addQuad(), which drops what is invisible, asks batchFor()
 * for a batch and inserts the quad at that batch's end. Each batch owns an unbroken run of quads
 * in the vertices and boxes, so an insertion shifts all the batches behind it. Until reset() gives
 * the list a size, its clip is empty and quads are dropped.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::reset(Size size)
{
    vertices.clear();
    boxes.clear();
    batches.clear();
    // The first clip is the whole picture. getSize() reads it, so each popClip() needs a
    // pushClip() before it.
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
        // Mapping from a width of 100 to one of 0.5 gives a scale of 0.005, so a piece from 20 to
        // 60 lands at 0.1 to 0.3.
        const Point scale{to.size.width / from.size.width, to.size.height / from.size.height};
        return Rect{to.origin + Point{(shown.minX() - from.minX()) * scale.x, (shown.minY() - from.minY()) * scale.y},
                    {shown.size.width * scale.x, shown.size.height * scale.y}};
    };
    // Textures count from the top.
    Rect region = mapped(frame.filled, frame.region);
    // This mirrors the piece within the region: if that spans 0.2 to 0.6 and the piece was mapped
    // to 0.2 to 0.3, it moves to 0.5 to 0.6.
    region.origin.y = frame.region.minY() + frame.region.maxY() - region.maxY();
    addQuad(frame.texture, region, mapped(part, target), transform, color, material);
}

void DrawList::addQuad(const Ref<Texture>& texture, const Rect& region, const Rect& target, const Transform& transform,
                       Color color, const Material& material)
{
    const Rect box = clips.back().intersection(transform.apply(target));
    if (color.a == 0 || box.isEmpty())
        return;

    const auto batch = batchFor(texture, material, box);
    const std::ptrdiff_t place = batch->firstQuad + batch->quadCount++;
    for (auto later = batch + 1; later != batches.end(); ++later)
        ++later->firstQuad;

    const auto vertex = [&, premultiplied = color.premultiplied()](Point corner) {
        return Vertex{transform.apply(target.at(corner)), region.at({corner.x, 1 - corner.y}), premultiplied};
    };
    boxes.insert(boxes.begin() + place, box);
    // The renderer's index buffer counts on this order of corners.
    vertices.insert(vertices.begin() + 4 * place, {vertex(Anchor::BottomLeft), vertex(Anchor::BottomRight),
                                                   vertex(Anchor::TopRight), vertex(Anchor::TopLeft)});
}

std::vector<DrawList::Batch>::iterator DrawList::batchFor(const Ref<Texture>& texture, const Material& material,
                                                          const Rect& box)
{
    // Looking further back costs more than the draw call that it might save.
    constexpr int MostQuadsPassed = 256;
    const int quads = static_cast<int>(boxes.size());
    const auto isUnder = [&box](const Rect& other) { return !box.intersection(other).isEmpty(); };
    // Batches with another stencil state are never passed, since the quad must be drawn while its
    // own state holds.
    for (auto batch = batches.end(); batch != batches.begin() && (--batch)->stencil == stencil;) {
        if (batch->texture == texture && batch->material == material && batch->clip == clips.back())
            return batch;
        // Joining a batch further back draws the quad before this one, which would put it beneath
        // anything here that it overlaps.
        const auto first = boxes.begin() + batch->firstQuad;
        if (quads - batch->firstQuad > MostQuadsPassed || std::any_of(first, first + batch->quadCount, isUnder))
            break;
    }
    // The new batch starts behind all present quads and is still empty; addQuad() counts the first
    // one in.
    return batches.insert(batches.end(), {texture, material, clips.back(), stencil, quads});
}

} // namespace engine
