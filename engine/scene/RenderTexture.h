#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

// A sprite whose picture is drawn from other nodes.
class RenderTexture : public Sprite {
public:
    static Ref<RenderTexture> create(Size size);

    // Clears the picture to transparent and draws the nodes into it as they are now, in this order.
    void render(const std::vector<Ref<Node>>& nodes);
};

} // namespace engine
