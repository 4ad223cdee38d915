/*
 * Changes the look of the HUD's two arrows as they are pressed, released or suggested. No state is
 * kept here: the overlay and the pulse carry tags on the buttons themselves, and later calls find
 * them by these.
 */
#include "map/DriveButtons.h"

#include "ui/HUD.h"

namespace aror::DriveButtons {
namespace {

constexpr int RightButtonTag = 5554;
constexpr int LeftButtonTag = 5555;
constexpr int PressedOverlayTag = 2109;
constexpr int PulseTag = 22292;
constexpr float RestingScale = 0.9f;

// Null when the HUD has no such button, so callers check.
Ref<Node> buttonAt(Side side)
{
    return HUD::commonHUD().getChildByTag(side == Side::Right ? RightButtonTag : LeftButtonTag);
}

} // namespace

void press(Side side)
{
    const auto button = buttonAt(side);
    if (!button)
        return;
    const auto overlay =
        button->add(Sprite::create("ui-hud-taxi-move-button3-overlay.png"), button->middle() + Point{0, 2});
    // One picture serves both arrows and is mirrored for the left.
    overlay->setFlipX(side == Side::Left);
    overlay->setTag(PressedOverlayTag);
    button->setScale(RestingScale);
    // A running pulse would go on changing the scale that was just set.
    button->stopActionByTag(PulseTag);
}

void releaseBoth()
{
    for (const Side side : {Side::Left, Side::Right}) {
        if (const auto button = buttonAt(side)) {
            button->removeChildByTag(PressedOverlayTag);
            button->setScale(RestingScale);
        }
    }
}

void suggest(Side side)
{
    const auto left = buttonAt(Side::Left);
    const auto right = buttonAt(Side::Right);
    // Any running action on either button holds the pulse back, so repeated calls do not stack
    // pulses. One round takes a second: half up to 1.1, half down to 1.
    if (left && right && left->countActions() + right->countActions() == 0)
        buttonAt(side)->runAction(act::forever(act::sequence({act::scaleTo(0.5, 1.1f), act::scaleTo(0.5, 1)})),
                                  PulseTag);
}

} // namespace aror::DriveButtons
