/*
 * Lays rewards out from left to right, with the strip's own width marking where the next part
 * goes.
 */
#include "panels/characters/RewardStrip.h"

#include "ui/Style.h"

namespace aror {

Ref<Node> RewardStrip::xpShield()
{
    auto badge = Node::create();
    const auto shield = badge->add(Sprite::create("ui-hud-levles-shield.png"), Point{}, Anchor::BottomLeft);
    shield->setScale(0.8f);
    // The bounding box counts the 0.8 scale, which the content size would not, so the label is
    // centred on the shield as drawn.
    badge->setContentSize(shield->getBoundingBox().size);
    badge->add(Label::bitmap("XP", Fonts::Button), badge->middle() - Point{0, 2});
    return badge;
}

void RewardStrip::append(const Ref<Node>& part, float y)
{
    // Only the first part gets no gap. After a part 30 wide the next starts at 35, and if that is
    // 20 wide the strip becomes 55.
    const float x = getChildren().empty() ? 0 : width() + 5;
    setContentSize({add(part, {x, y}, Anchor::Left)->right().x, 0});
}

void RewardStrip::appendGain(int amount, const Ref<Node>& icon)
{
    if (amount == 0)
        return;
    append(bodyTitleText(fmt::format("+{}", amount)), -4);
    append(icon);
}

} // namespace aror
