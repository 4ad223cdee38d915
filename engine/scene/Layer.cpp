/*
 * Gives layers the screen's size and draws a coloured one as a single quad without a picture,
 * tinted by the node's final colour.
 */
#include "engine/scene/Layer.h"

#include "engine/render/DrawList.h"
#include "engine/runtime/Director.h"

namespace engine {

Layer::Layer()
{
    setIgnoresAnchor(true);
    setAnchor(Anchor::Centre);
    Node::setContentSize(screenSize());
}

Ref<ColorLayer> ColorLayer::create(Color color)
{
    return create(color, screenSize());
}

Ref<ColorLayer> ColorLayer::create(Color color, Size size)
{
    auto layer = std::make_shared<ColorLayer>();
    layer->setColor(color);
    // setColor() keeps the node's present alpha, so the colour's own alpha has to be handed over
    // separately.
    layer->setOpacity(color.a);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw(DrawList& list, const DrawState& state)
{
    list.addQuad(nullptr, {}, {{}, getContentSize()}, state.transform, state.tint);
}

} // namespace engine
