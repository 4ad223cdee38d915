/*
 * Ties the icon to one timed action: while setAction() holds one, update() refreshes the time left
 * and the gem price, and without one the updates stop. A tap on the speed-up button leads to
 * instantFinish(), which checks the gems, plays the fade and completes the action afterwards.
 */
#include "buildings/BuildingCharacterIcon.h"

#include "characters/CharacterFactory.h"
#include "characters/ListAction.h"
#include "core/GameUtils.h"
#include "core/Wallet.h"
#include "map/AnimationNode.h"
#include "platform/QVAnalytics.h"
#include "ui/ConfirmationButton.h"
#include "ui/HUD.h"
#include "ui/Style.h"

namespace aror {

namespace {

constexpr std::string_view Disc = "ui-hud-sell-tray.png";
constexpr float RoomForTheTray = 200;

} // namespace

Ref<Node> BuildingCharacterIcon::portraitOf(const std::string& characterKey)
{
    const auto figure = CharacterFactory::defaultFactory().getAnimNodeForCharacter(characterKey);
    // Callers get null for a character without a figure, which setIcon() accepts.
    if (!figure)
        return nullptr;
    auto window = ClippingNode::create(Sprite::create("ui-hud-circle-stencil.png"), 0);
    window->add(figure, Point{-30, -50})->playAnimation("breathing");
    return window;
}

void BuildingCharacterIcon::init()
{
    BuildingAlertIcon::init();
    setDisc(Disc);
    timeLabel = addText("", Fonts::BodyTitle, height() / 8);
    getSpeedUpButton()->setSecondTarget(weakCall(this, &BuildingCharacterIcon::instantFinish));
}

void BuildingCharacterIcon::setIcon(const Ref<Node>& node, bool animate)
{
    // Calls placeIcon() rather than the base setIcon(), which would resize the picture. The new
    // disc starts at rest, so turnDisc() has to follow setDisc().
    setRotation(0);
    setDisc(Disc);
    turnDisc();
    placeIcon(node, animate);
    shine->setVisible(false);
    clipThumbnail = true;
}

void BuildingCharacterIcon::setAction(const Ref<ListAction>& next)
{
    // Only a change of action resets the look; setting the same one again lets a running fade go
    // on.
    if (std::exchange(action, next) != next)
        restoreLook();
    if (!action) {
        unscheduleUpdate();
        return;
    }
    scheduleUpdate();
    updateRemainingTime();
}

void BuildingCharacterIcon::updateRemainingTime()
{
    // An overdue action counts as zero: -3 seconds left shows as 0.
    const int seconds = std::max(0, clampToInt(action->getTimeTillCompletion()));
    timeLabel->setText(GameUtils::FormattedTimeLong(seconds));
    // The scale is set anew each time, so that a long text does not leave its smaller scale to the
    // shorter ones after it.
    timeLabel->setScale(0.75f);
    timeLabel->shrinkToWidth(width());
    showPrice(seconds);
}

void BuildingCharacterIcon::instantFinish()
{
    if (!action)
        return;
    const int cost = Wallet::getGemCostForTime(clampToInt(action->getTimeTillCompletion()));
    if (!Wallet::sharedWallet().willBeAbleToSpendGems(cost)) {
        HUD::commonHUD().showShop();
        return;
    }
    timeLabel->setVisible(false);
    spin();
    // Holds the tapped action itself, since setAction() may swap it during the two-second fade.
    // The check is repeated because the action may have ended by then.
    beginSpeedUp([tapped = action] {
        if (!tapped->canCompleteInstantly())
            return;
        logEvent("User Tried Speeding Up Action through World Icon");
        audio().playEffect("gem.caf");
        tapped->completeInstantly();
    });
}

void BuildingCharacterIcon::restoreLook()
{
    BuildingAlertIcon::restoreLook();
    timeLabel->setVisible(true);
}

std::optional<Rect> BuildingCharacterIcon::getClipRect() const
{
    if (!clipThumbnail)
        return {};
    Rect clip = getWorldBox();
    // Widens the box to the right only, so that the tray is not cut off: a box 60 wide becomes
    // 260.
    clip.size.width += RoomForTheTray;
    return clip;
}

} // namespace aror
