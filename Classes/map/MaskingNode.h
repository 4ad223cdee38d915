#pragma once

#include "Prelude.h"

namespace aror {

// Shows another node cut to the shape of a mask picture. Each update() draws it anew; the owner schedules that.
class MaskingNode : public Node {
public:
    // The node is drawn at `scale`, `offset` away from the mask's middle. Without a node or a mask, there is nothing.
    static Ref<MaskingNode> createWithMaskSprite(const Ref<Node>& node, const Ref<Sprite>& mask, Point offset,
                                                 float scale);
    bool init(const Ref<Node>& node, const Ref<Sprite>& mask, Point offset, float scale);

    const Ref<Node>& getOriginalNode() const { return originalNode; }
    void setOriginalNode(const Ref<Node>& node) { originalNode = node; }

    // As a frame animation's `onSectionEnd`, this makes it loop.
    void OnAnimSectionEnd(const std::string& section);
    void update(float dt) override;

private:
    Ref<Node> originalNode;
    Ref<RenderTexture> maskedTexture;
    Ref<RenderTexture> contentTexture;
    Ref<Sprite> maskSprite;
    float contentScale = 1;
    Point contentOffset;
};

} // namespace aror
