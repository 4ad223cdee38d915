/*
 * Makes textures from images, files or a bare size, without touching OpenGL, and marks them
 * changed when their content is replaced or opened for editing.
 */
#include "engine/render/Texture.h"

#include "engine/render/Renderer.h"

namespace engine {

Ref<Texture> Texture::fromImage(Image image)
{
    auto texture = target(image.width, image.height);
    // The size has been read by now, so the image can be moved.
    texture->image = std::move(image);
    return texture;
}

Ref<Texture> Texture::fromFile(std::filesystem::path file, Image decoded)
{
    auto texture = fromImage(std::move(decoded));
    texture->file = std::move(file);
    return texture;
}

Ref<Texture> Texture::target(int width, int height)
{
    auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    return texture;
}

Texture::~Texture()
{
    // A name of 0 means that OpenGL holds nothing to discard.
    if (name != 0)
        Renderer::discardTexture(name, context);
}

Image& Texture::edit()
{
    changed = true;
    return image;
}

void Texture::setDrawing(Ref<const DrawList> list)
{
    changed = true;
    drawing = std::move(list);
}

} // namespace engine
