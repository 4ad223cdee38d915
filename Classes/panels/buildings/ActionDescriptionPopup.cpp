/*
 * Shows a running action with a countdown and lets the player finish it early. Setup stores the
 * action, builds the labels and then schedules updates, which rewrite the time left. The button
 * opens a gem prompt, whose confirmation leads to `completeAction`; that closes the popup or
 * reports a lack of gems. Countdown and price both come from `secondsLeft`, so they agree at the
 * moment of the tap.
 */
#include "panels/buildings/ActionDescriptionPopup.h"

#include "characters/CharacterMasterController.h"
#include "characters/CharacterModel.h"
#include "characters/ListAction.h"
#include "core/GameUtils.h"
#include "core/Wallet.h"
#include "panels/PanelParts.h"
#include "ui/CustomMenu.h"
#include "ui/Prompts.h"

namespace aror {
namespace {

// Makes a new sprite at each call, because the button's normal and pressed states cannot share
// one.
Ref<Sprite> speedUpFace()
{
    auto face = Sprite::create("ui-stock-popup-item-sell-button.png");
    face->add(Sprite::create("ui-stock-popup-item-stocknow-button.png"), face->middle() + Point{0, 1});
    return face;
}

} // namespace

Ref<ActionDescriptionPopup> ActionDescriptionPopup::create(const Ref<ListAction>& action)
{
    return make<ActionDescriptionPopup>(action);
}

bool ActionDescriptionPopup::init(const Ref<ListAction>& described)
{
    // Refused before the base is set up, as everything below reads the action.
    if (!described)
        return false;
    UIOverlay::init(OverlaySize::Alert);
    action = described;
    // If the performer can't be found, the popup still opens, without a name in its title.
    if (const auto performer = CharacterMasterController::sharedController().getModelForKey(action->getCharacterKey()))
        setTitleMessage(performer->getCharacterName());
    container->add(bodyText(action->getDescription(), 18, Color::White, {256, 40}), screenCentre() + Point{0, 30});
    addSpeedUpButton();
    addFigures();
    scheduleUpdate();
    // Fills in the time at once instead of leaving it blank until the first tick. It must follow
    // `addFigures`, which creates the label.
    update(0);
    return true;
}

void ActionDescriptionPopup::addSpeedUpButton()
{
    const auto pressed = speedUpFace();
    pressed->add(Sprite::create("ui-stock-popup-item-stock-button-p.png"), pressed->middle());
    menu->add(
        MenuItemSprite::create(speedUpFace(), pressed, weakCall(this, &ActionDescriptionPopup::promptToSpeedUpAction)),
        screenCentre() - Point{0, 60});
}

void ActionDescriptionPopup::addFigures()
{
    const Point centre = screenCentre();
    container->add(Sprite::create(SmallClock), centre + Point{-113, -3});
    // Starts empty, as `update` writes the text. The left anchor keeps its start beside the clock
    // while its length changes.
    timeLabel = container->add(bodyTitleText(""), centre + Point{-101, -7}, Anchor::Left);

    container->add(bodyText("Reward:", 15, Color::White), centre + Point{-5, -5.5})->shrinkToWidth(48);
    container->add(Sprite::create(SmallCoin), centre + Point{28, -3});
    container->add(bodyTitleText(std::to_string(action->getRewardInCoins())), centre + Point{42, -7}, Anchor::Left)
        ->shrinkToWidth(33);

    container->add(Sprite::create("ui-hud-levles-shield.png"), centre + Point{88, -1})->setScale(0.62f);
    container->add(Label::bitmap("XP", Fonts::Button), centre + Point{88, -3});
    container->add(bodyTitleText(std::to_string(action->getRewardInXP())), centre + Point{105, -7}, Anchor::Left)
        ->shrinkToWidth(33);
}

int ActionDescriptionPopup::secondsLeft() const
{
    // An action past its end gives 0, not a negative time.
    return std::max(0, clampToInt(action->getTimeTillCompletion()));
}

void ActionDescriptionPopup::update(float)
{
    timeLabel->setText(GameUtils::FormattedTimeLong(secondsLeft()));
    // Back to full size before shrinking, so that a text that has become shorter does not keep the
    // scale of a longer one.
    timeLabel->setScale(1);
    timeLabel->shrinkToWidth(68);
}

void ActionDescriptionPopup::promptToSpeedUpAction()
{
    // Worked out at the tap; the prompt's text keeps this price while the countdown goes on. A
    // cost of 1 reads "1 gem", a cost of 5 "5 gems".
    const int cost = Wallet::getGemCostForTime(secondsLeft());
    showGemPrompt("Finish Instantly",
                  fmt::format("Instantly finish this action for {} {}?", cost, cost <= 1 ? "gem" : "gems"), cost,
                  weakCall(this, &ActionDescriptionPopup::completeAction));
}

// An action that can no longer be finished early just closes the popup, since the first test skips
// the attempt. Otherwise a failed attempt leaves the popup open under the alert, and the player
// can try again.
void ActionDescriptionPopup::completeAction()
{
    // The action may have ended by itself while the prompt was up.
    if (!action->canCompleteInstantly() || action->completeInstantly())
        hide();
    else
        showOutOfGemsAlert();
}

} // namespace aror
