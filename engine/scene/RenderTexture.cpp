/*
 * Records the draw commands of some nodes into a fresh list and hands it to a target texture,
 * which the sprite then shows like another picture.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/runtime/Director.h"

namespace engine {

Ref<RenderTexture> RenderTexture::create(Size size)
{
    const float scale = director().getContentScale();
    // Held between 1 and 4096 pixels a side: 100 points at scale 2 make 200.
    const auto pixels = [scale](float points) { return std::clamp(clampToInt(points * scale), 1, 4096); };
    auto sprite = std::make_shared<RenderTexture>();
    sprite->setFrame(SpriteFrame::whole(Texture::target(pixels(size.width), pixels(size.height)), scale));
    sprite->render({});
    return sprite;
}

void RenderTexture::render(const std::vector<Ref<Node>>& nodes)
{
    auto list = std::make_shared<DrawList>();
    list->reset(getFrame().size);
    for (const auto& node : nodes)
        node->visit(*list, {});
    getFrame().texture->setDrawing(std::move(list));
}

} // namespace engine
