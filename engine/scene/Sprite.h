#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture, anchored at its centre. A picture that is missing leaves a sprite of no size that draws nothing.
class Sprite : public Node {
public:
    // From a loaded frame's name, or a picture file's.
    static Ref<Sprite> create(std::string_view picture);
    static Ref<Sprite> create(SpriteFrame frame);
    static Ref<Sprite> fromImage(Image image);
    Sprite() { setAnchor(Anchor::Centre); }

    // Shows another picture and takes its size.
    void setPicture(std::string_view picture);
    void setFrame(SpriteFrame frame);
    const std::string& getPicture() const { return pictureName; }
    const SpriteFrame& getFrame() const { return spriteFrame; }

    // Stretches the picture to that size. One drawn as a nine-slice, or given insets, keeps its borders as they are.
    void stretchTo(Size size);
    void setSliceInsets(Insets insets) { spriteFrame.slice = insets; }

    // Mirrors the picture in place, but not the children.
    void setFlipX(bool flipped) { flipX = flipped; }
    void setFlipY(bool flipped) { flipY = flipped; }
    bool isFlippedX() const { return flipX; }

    void setBlend(Blend blend) { spriteBlend = blend; }
    // Draws with the shader cached under that key, as soon as there is one; an empty key for the standard one.
    void setShader(std::string_view key) { shaderKey = key; }
    const std::string& getShader() const { return shaderKey; }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    void drawStretched(DrawList& list, const Transform& transform, Color color, const Material& material) const;

    SpriteFrame spriteFrame;
    std::string pictureName;
    std::string shaderKey;
    Blend spriteBlend;
    bool stretched = false;
    bool flipX = false;
    bool flipY = false;
};

} // namespace engine
