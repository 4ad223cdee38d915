#include "map/MaskingNode.h"

namespace aror {

Ref<MaskingNode> MaskingNode::createWithMaskSprite(const Ref<Node>& node, const Ref<Sprite>& mask, Point offset,
                                                   float scale)
{
    return make<MaskingNode>(node, mask, offset, scale);
}

bool MaskingNode::init(const Ref<Node>& node, const Ref<Sprite>& mask, Point offset, float scale)
{
    if (!node || !mask) {
        logWarning("A masked node needs {}", node ? "a mask" : "a node to show");
        return false;
    }
    originalNode = node;
    maskSprite = mask;
    contentOffset = offset;
    contentScale = scale;
    setContentSize(mask->getContentSize());

    const Size wholePoints{std::floor(width()), std::floor(height())};
    maskedTexture = add(RenderTexture::create(wholePoints), middle());
    maskSprite->setPosition(middle());
    maskSprite->setBlend({BlendFactor::One, BlendFactor::Zero});

    // Drawn over the mask, the content keeps as much of itself as the mask is opaque.
    contentTexture = RenderTexture::create(wholePoints);
    contentTexture->setPosition(middle());
    contentTexture->setBlend({BlendFactor::DestinationAlpha, BlendFactor::Zero});
    return true;
}

// The node is on no scene, so it moves on only from here. Without one, the last picture stays.
void MaskingNode::update(float dt)
{
    if (!originalNode)
        return;
    originalNode->update(dt);
    originalNode->setScale(contentScale);
    originalNode->setPosition(middle() + contentOffset);
    contentTexture->render({originalNode});
    maskedTexture->render({maskSprite, contentTexture});
}

void MaskingNode::OnAnimSectionEnd(const std::string& section)
{
    if (const auto animation = as<FrameAnimation>(originalNode))
        animation->playSection(section);
}

} // namespace aror
