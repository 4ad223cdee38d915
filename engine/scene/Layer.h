#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A node as large as the window, placed by its lower-left corner and scaled about its middle.
class Layer : public Node {
public:
    static Ref<Layer> create() { return std::make_shared<Layer>(); }
    Layer();
};

// A layer filled with one colour; the colour's alpha is its opacity.
class ColorLayer : public Layer {
public:
    static Ref<ColorLayer> create(Color color);
    static Ref<ColorLayer> create(Color color, Size size);

protected:
    void draw(DrawList& list, const DrawState& state) override;
};

// The root of what the director shows.
class Scene : public Layer {
public:
    static Ref<Scene> create() { return std::make_shared<Scene>(); }
};

} // namespace engine
