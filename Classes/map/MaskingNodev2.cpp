/*
 * Shows the picture as the sprite's own frame and keeps what the masking shader needs beside it.
 */
#include "map/MaskingNodev2.h"

#include "core/Shaders.h"

namespace aror {

bool MaskingNodev2::init(std::string_view picture, std::string_view mask)
{
    if (!frameCache().has(picture))
        return false;
    setPicture(picture);
    maskFrame = frameCache().get(mask);
    setShader(Shaders::Masking);
    // Without the shader, both uniforms stay -1.
    if (const auto shader = shaderCache().find(Shaders::Masking)) {
        textureUniform = shader->findUniform("u_texture");
        maskUniform = shader->findUniform("u_mask");
    }
    return true;
}

} // namespace aror
