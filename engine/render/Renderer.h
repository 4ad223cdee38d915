#pragma once

#include "engine/render/DrawList.h"

#include <map>

namespace engine {

// Submits draw lists to the current OpenGL ES 2 context, which needs a stencil buffer. Make one for each context: after
// a lost context a new renderer uploads textures and shaders again as they are drawn.
class Renderer {
public:
    Renderer();

    // Clears the surface and draws the list into the viewport, given in pixels from the bottom left.
    void render(const DrawList& list, const Rect& viewport);
    // What was last drawn there. It waits for the drawing to finish.
    static Image readPixels(const Rect& viewport);
    static void finish();

    // Called by a texture that goes, perhaps while no context is current.
    static void discardTexture(unsigned name, int context);

private:
    struct Program {
        unsigned name = 0;
        int projection = -1;
        int threshold = -1;
    };

    void readFiles(const DrawList& list) const;
    void prepareTextures(const DrawList& list);
    void upload(Texture& texture) const;
    void drawInto(Texture& texture);
    void submit(const DrawList& list, const Rect& viewport, bool upsideDown);
    const Program& programFor(const DrawList::Batch& batch);

    int context;
    unsigned vertexBuffer = 0;
    Ref<const Shader> texturedShader, plainShader, stencilShader;
    Ref<Texture> white;
    std::map<Ref<const Shader>, Program> programs;
};

} // namespace engine
