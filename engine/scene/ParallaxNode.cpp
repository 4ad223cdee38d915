/*
 * Sets its layers' positions before each draw, so that they follow the summed positions of node
 * and ancestors at their own ratios.
 */
#include "engine/scene/ParallaxNode.h"

namespace engine {

void ParallaxNode::addLayer(const Ref<Node>& layer, int z, Point ratio, Point offset)
{
    motions.push_back({add(layer, offset, z), ratio, offset});
}

void ParallaxNode::willDraw()
{
    Point moved;
    for (const Node* node = this; node; node = node->getParent())
        moved += node->getPosition();
    // Having moved 100, a layer of ratio 0.25 and offset 10 is set to -65, and so appears at 35.
    for (const auto& [weakLayer, ratio, offset] : motions)
        if (const auto layer = weakLayer.lock())
            layer->setPosition(offset - moved + Point{moved.x * ratio.x, moved.y * ratio.y});
}

} // namespace engine
