#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Moves its children at a ratio of its own movement in the world, by changing their positions before each draw.
class ParallaxNode : public Node {
public:
    static Ref<ParallaxNode> create() { return std::make_shared<ParallaxNode>(); }

    void addLayer(const Ref<Node>& layer, int z, Point ratio, Point offset = {});

protected:
    void willDraw() override;

private:
    struct Motion {
        Weak<Node> layer;
        Point ratio;
        Point offset;
    };

    std::vector<Motion> motions;
};

} // namespace engine
