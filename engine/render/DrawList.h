#pragma once

#include "engine/render/Shader.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

enum class BlendFactor { Zero, One, SourceAlpha, OneMinusSourceAlpha, DestinationAlpha, OneMinusDestinationAlpha };

struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

inline constexpr Blend AdditiveBlend{BlendFactor::One, BlendFactor::One};

// How quads are filled, apart from their texture.
struct Material {
    Blend blend;
    Ref<const Shader> shader;

    bool operator==(const Material&) const = default;
};

// One frame's quads, gathered into few batches: a quad joins an earlier batch of its kind when it overlaps nothing that
// was added in between. Building it needs no OpenGL; the renderer submits each batch in one draw call. Quads that can't
// be seen are left out.
class DrawList {
public:
    struct Vertex {
        Point position;
        Point texCoord;
        Color color;
    };

    // A stencil is drawn twice: to raise the level where it is opaque, and to lower it again afterwards.
    enum class StencilStep { None, Raise, Lower };

    struct Stencil {
        int level = 0;
        StencilStep step = StencilStep::None;
        float alphaThreshold = 0;

        bool operator==(const Stencil&) const = default;
    };

    struct Batch {
        // None for plain colour.
        Ref<Texture> texture;
        Material material;
        Rect clip;
        Stencil stencil;
        int firstQuad = 0;
        int quadCount = 0;
    };

    // Empties the list, for a picture of that size in points.
    void reset(Size size);

    // Draws the whole picture with its lower-left corner at the transform's origin.
    void addFrame(const SpriteFrame& frame, const Transform& transform, Color color, const Material& material = {});
    // Draws the `part` of the picture (in its own points) stretched over `target`.
    void addFramePart(const SpriteFrame& frame, const Rect& part, const Rect& target, const Transform& transform,
                      Color color, const Material& material = {});
    void addQuad(const Ref<Texture>& texture, const Rect& region, const Rect& target, const Transform& transform,
                 Color color, const Material& material = {});

    // Clip rectangles nest: each is cut to the one around it.
    void pushClip(const Rect& world) { clips.push_back(clips.back().intersection(world)); }
    void popClip() { clips.pop_back(); }
    // Whether anything within that world rectangle could be seen.
    bool canShow(const Rect& world) const { return clips.back().intersects(world); }

    const Stencil& getStencil() const { return stencil; }
    void setStencil(Stencil state) { stencil = state; }

    Size getSize() const { return clips.front().size; }
    const std::vector<Vertex>& getVertices() const { return vertices; }
    const std::vector<Batch>& getBatches() const { return batches; }

private:
    std::vector<Batch>::iterator batchFor(const Ref<Texture>& texture, const Material& material, const Rect& box);

    // Four vertices and one box for each quad, batch after batch.
    std::vector<Vertex> vertices;
    std::vector<Rect> boxes;
    std::vector<Batch> batches;
    std::vector<Rect> clips{Rect{}};
    Stencil stencil;
};

} // namespace engine
