#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Draws its children only where a stencil node is opaque. The stencil is placed like a child, but is never seen.
class ClippingNode : public Node {
public:
    static Ref<ClippingNode> create(Ref<Node> stencil, float alphaThreshold = 0.5f);

    const Ref<Node>& getStencil() const { return stencil; }
    // The stencil counts where its alpha, from 0 to 1, is above this.
    void setAlphaThreshold(float threshold) { alphaThreshold = threshold; }

    void visit(DrawList& list, const DrawState& parent) override;

private:
    Ref<Node> stencil;
    float alphaThreshold = 0.5f;
};

} // namespace engine
