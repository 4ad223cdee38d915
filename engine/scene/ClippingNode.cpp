/*
 * Clips by drawing the stencil twice around the node's own visit: once to raise the stencil level,
 * once to lower it again.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/DrawList.h"

namespace engine {

Ref<ClippingNode> ClippingNode::create(Ref<Node> stencil, float alphaThreshold)
{
    auto node = std::make_shared<ClippingNode>();
    node->stencil = std::move(stencil);
    node->alphaThreshold = alphaThreshold;
    return node;
}

void ClippingNode::visit(DrawList& list, const DrawState& parent)
{
    if (!stencil || !isVisible())
        return;
    const DrawList::Stencil outside = list.getStencil();
    // White keeps the parent's tint from shifting the alpha that is held against the threshold.
    const DrawState stencilState{parent.transform * getTransform(), Color::White};

    list.setStencil({outside.level, DrawList::StencilStep::Raise, alphaThreshold});
    stencil->visit(list, stencilState);
    // Counting from the outer level lets clipping nodes nest: inside level 1 the children draw at
    // 2.
    list.setStencil({outside.level + 1});
    Node::visit(list, parent);
    list.setStencil({outside.level + 1, DrawList::StencilStep::Lower, alphaThreshold});
    stencil->visit(list, stencilState);
    list.setStencil(outside);
}

} // namespace engine
