#pragma once

#include "Prelude.h"

namespace aror {

// A sprite that is drawn with the masking shader, and holds the mask and the uniforms to feed it with.
class MaskingNodev2 : public Sprite {
public:
    // Fails when the picture is not loaded.
    bool init(std::string_view picture, std::string_view mask);

    const SpriteFrame& getMaskFrame() const { return maskFrame; }
    int getTextureUniform() const { return textureUniform; }
    int getMaskUniform() const { return maskUniform; }

private:
    SpriteFrame maskFrame;
    int textureUniform = -1;
    int maskUniform = -1;
};

} // namespace aror
