/*
 * Draws one frame of a texture, whole or cut into nine parts. The ways of choosing a picture all
 * end in setFrame(), which also gives the node the frame's size, so stretchTo() has to come after
 * them. When drawing, the flips go into the transform first, and then the frame goes to the draw
 * list in one piece or in nine.
 */
#include "engine/scene/Sprite.h"

#include "engine/runtime/Director.h"

namespace engine {
namespace {

// The four cuts across a length with two borders. Borders too wide for it shrink to meet.
std::array<float, 4> cuts(float length, float first, float last)
{
    // Borders of 30 and 10 in a length of 20 give a squeeze of 0.5 and cuts at 0, 15, 15 and 20,
    // so the middle part is empty.
    const float squeeze = first + last > length && first + last > 0 ? length / (first + last) : 1;
    return {0, first * squeeze, length - last * squeeze, length};
}

} // namespace

Ref<Sprite> Sprite::create(std::string_view picture)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->setPicture(picture);
    return sprite;
}

Ref<Sprite> Sprite::create(SpriteFrame frame)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->setFrame(std::move(frame));
    return sprite;
}

Ref<Sprite> Sprite::fromImage(Image image)
{
    return create(SpriteFrame::whole(Texture::fromImage(std::move(image)), director().getContentScale()));
}

void Sprite::setPicture(std::string_view picture)
{
    // Copied first, as the view may point into pictureName, which setFrame() clears. The name is
    // stored last for the same reason.
    std::string name(picture);
    setFrame(frameCache().get(name));
    pictureName = std::move(name);
}

void Sprite::setFrame(SpriteFrame frame)
{
    spriteFrame = std::move(frame);
    pictureName.clear();
    stretched = false;
    setContentSize(spriteFrame.size);
}

void Sprite::stretchTo(Size size)
{
    stretched = true;
    setContentSize(size);
}

void Sprite::draw(DrawList& list, const DrawState& state)
{
    if (!spriteFrame)
        return;
    const Material material{spriteBlend, shaderKey.empty() ? nullptr : shaderCache().find(shaderKey)};
    Transform transform = state.transform;
    // At a width of 100, flipX turns x into 100 - x, so the picture stays in its own box.
    if (flipX || flipY)
        transform =
            transform * Transform::place(getContentSize().at({flipX, flipY}), 0, flipX ? -1 : 1, flipY ? -1 : 1);
    if (stretched)
        drawStretched(list, transform, state.tint, material);
    else
        list.addFrame(spriteFrame, transform, state.tint, material);
}

void Sprite::drawStretched(DrawList& list, const Transform& transform, Color color, const Material& material) const
{
    const Insets insets = spriteFrame.slice.value_or(Insets{});
    const auto cell = [](const auto& across, const auto& up, int column, int row) {
        return Rect{{across[column], up[row]}, {across[column + 1] - across[column], up[row + 1] - up[row]}};
    };
    const auto fromX = cuts(spriteFrame.size.width, insets.left, insets.right);
    const auto fromY = cuts(spriteFrame.size.height, insets.bottom, insets.top);
    // The same insets as in the frame, so that only the middle row and column stretch.
    const auto toX = cuts(width(), insets.left, insets.right);
    const auto toY = cuts(height(), insets.bottom, insets.top);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            list.addFramePart(spriteFrame, cell(fromX, fromY, column, row), cell(toX, toY, column, row), transform,
                              color, material);
}

} // namespace engine
