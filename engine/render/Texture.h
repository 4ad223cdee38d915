#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class DrawList;

// A picture that quads are filled from, always smoothly filtered. It reaches OpenGL at its first draw and again after
// a lost context, so making one needs no context.
class Texture {
public:
    // Keeps its pixels, which may be changed through edit().
    static Ref<Texture> fromImage(Image image);
    // Gives its pixels up once they are uploaded, and reads the file again should it need them.
    static Ref<Texture> fromFile(std::filesystem::path file, Image decoded);
    // Gets its pixels from a draw list.
    static Ref<Texture> target(int width, int height);

    ~Texture();

    int getWidth() const { return width; }
    int getHeight() const { return height; }

    Image& edit();
    // What a target shows from now on.
    void setDrawing(Ref<const DrawList> list);

private:
    friend class Renderer;

    int width = 0;
    int height = 0;
    Image image;
    std::filesystem::path file;
    Ref<const DrawList> drawing;
    bool changed = true;
    // The OpenGL name, and the number of the context that it belongs to.
    unsigned name = 0;
    int context = 0;
};

} // namespace engine
