/*
 * Shows one mission goal as a row whose control is redrawn from the goal's state. setupView lays
 * out the lasting parts, then showControl clears the control and builds the one that fits. A
 * running goal with a time or percentage is polled every frame through followGoal; the step that
 * finds it no longer running calls showControl again, which also ends the polling. The buttons act
 * on the goal and may close or refill the popup, so they must not count on the row staying as it
 * was.
 */
#include "panels/characters/MissionCell.h"

#include "buildings/BusinessModel.h"
#include "buildings/ItemManager.h"
#include "characters/CharacterFactory.h"
#include "characters/CharacterModel.h"
#include "core/GameUtils.h"
#include "core/User.h"
#include "map/AnimationNode.h"
#include "missions/BuildBuildingMission.h"
#include "missions/CharacterActionMission.h"
#include "missions/CharacterMission.h"
#include "missions/ElectionsMission.h"
#include "missions/StockItemMission.h"
#include "panels/PanelParts.h"
#include "panels/buildings/BusinessPopup.h"
#include "panels/characters/ElectionsPopup.h"
#include "panels/characters/Jobs.h"
#include "panels/characters/RewardStrip.h"
#include "ui/HUD.h"
#include "ui/HintsLayer.h"

namespace aror {

namespace {

constexpr std::string_view Button = "ui-sell-button.png";
constexpr std::string_view LitOverlay = "ui-sell-button-overlay.png";

// Null for a goal that is not about a character's job, which is how showProgress tells the kinds
// apart.
Ref<ListAction> jobOf(const Ref<MissionGoal>& goal)
{
    const auto actionGoal = as<CharacterActionMission>(goal);
    return actionGoal ? actionGoal->getListAction() : nullptr;
}

Ref<Node> subjectPortrait(const MissionGoal& goal)
{
    const auto mission = goal.getParentMission();
    auto figure = mission ? CharacterFactory::defaultFactory().getAnimNodeForCharacter(mission->getSubjectKey(),
                                                                                       FigureScale, true)
                          : nullptr;
    if (figure) {
        figure->place({17, -13}, Anchor::TopRight);
        figure->setContentSize({40, 40});
    }
    return figure;
}

void leadTo(const Ref<GameObjectModel>& object)
{
    // The overlays close even if there is no object to show, so the button still clears the
    // screen.
    HUD::commonHUD().closeAllOverlays();
    if (object)
        bringIntoView(object->getView());
}

} // namespace

void MissionCell::reset()
{
    clipToTray = true;
    MissionTabCell::reset();
    // showCollect takes a label that is set as the sign that progress was shown for this goal, so
    // the label of the row's former goal must not survive.
    progressLabel = nullptr;
    controlLayer = contentLayer->add(Node::create(), 4);
}

void MissionCell::setupView(const Ref<MissionGoal>& shown)
{
    reset();
    goal = shown;
    addPicture();
    const auto description = bodyText(goal->getDescription(), 15, Color::White, {180, 42}, Align::Left);
    contentLayer->add(description, {92, 81}, Anchor::TopLeft);
    addRewards();
    if (goal->getTotalTime() > 0)
        addDuration(*contentLayer, goal->getTotalTime(), {RowSize.width - 50, 52});
    showControl();
}

void MissionCell::addPicture()
{
    contentLayer->add(Sprite::create("ui-missions-tab-imagewin.png"), RowSize.centre(), 1);
    thumbnail = goal->getThumbnail();
    if (!thumbnail)
        thumbnail = subjectPortrait(*goal);

    const auto stencil = Sprite::create("ui-missions-tab-imagewin-clip.png");
    stencil->place({-40, 0}, Anchor::Left);
    stencil->setScale(0.96f);
    // The stencil cuts the picture to the shape of the window. A goal may have neither a thumbnail
    // nor a portrait, and then there is nothing to resize.
    if (contentLayer->add(ClippingNode::create(stencil, 0), {50, 44}, 2)->add(thumbnail))
        GameUtils::resizeNodeToFitFrame(stencil->getContentSize(), thumbnail);
}

void MissionCell::addRewards()
{
    rewards = contentLayer->add(RewardStrip::create(), {92, 20}, Anchor::Left);
    const auto addReward = [this](int amount, const Ref<Node>& icon, float iconScale) {
        // A reward of zero leaves out its icon as well as its number.
        if (amount <= 0)
            return;
        icon->setScale(iconScale);
        rewards->append(icon);
        rewards->append(popupText(fmt::format("+{}", amount)), -1);
    };
    addReward(goal->getRewardXp(), RewardStrip::xpShield(), 0.85f);
    addReward(goal->getRewardCoins(), Sprite::create("ui-stock-popup-icon-coin.png"), 1);
    addReward(goal->getRewardGems(), Sprite::create("ui-hud-top-gems-icon.png"), 0.75f);
}

void MissionCell::fitRewardsBefore(float x)
{
    // Back to full size first, so that the strip can grow again when the control leaves more room.
    // With the usual limit of 315 - 39 = 276 and the strip at 92, it may be 276 - 3 - 92 = 181
    // wide.
    rewards->setScale(1);
    rewards->shrinkToWidth(x - 3 - rewards->getX());
}

// The control

void MissionCell::showControl()
{
    // Stops the step of the former state, which would go on writing to a label that is about to be
    // removed.
    unscheduleAll();
    menu->removeAllChildren();
    // This takes the progress label off the screen, but progressLabel keeps its reference until
    // reset, for showCollect to look at.
    controlLayer->removeAllChildren();
    fitRewardsBefore(ButtonPlace.x - 39);
    switch (goal->getState()) {
    case GoalState::NotMet:
        return showStart();
    case GoalState::Running:
        return showProgress();
    case GoalState::Met:
        return showCollect();
    case GoalState::Collected:
        return controlLayer->add(Sprite::create("ui-worker-masterlist-tick.png"), ButtonPlace)->setScale(1.2f);
    }
}

void MissionCell::showStart()
{
    const auto button = captionedButton("Start", weakCall(this, &MissionCell::startMission), Button, LitOverlay);
    menu->add(button, ButtonPlace);
    // Among the unstarted goals of a mission only the first gets the pointer, so that the rows do
    // not compete for it.
    if (const auto mission = goal->getParentMission(); mission && mission->getFirstUnstartedGoal() == goal)
        pointAt(button);
}

void MissionCell::showCollect()
{
    // The button is created first because the pointer is attached to it. A goal without an item
    // gets the pointer even after its progress was shown.
    const auto button =
        menu->add(captionedButton("Collect", weakCall(this, &MissionCell::collectReward), Button), ButtonPlace);
    // A percentage that has run up under the player's eyes needs no hand to point it out.
    if (!progressLabel || !getItem())
        pointAt(button);
}

void MissionCell::showProgress()
{
    // The kinds are tried in turn, and a running goal with nothing to count falls through to the
    // hourglass.
    if (jobOf(goal)) {
        followGoal(&MissionCell::updateRemainingTime, ButtonPlace);
        // The label's width can be read here because followGoal has already filled in the text.
        // The minimum of 54 keeps a short time from drawing the button too close.
        addViewButton(weakCall(this, &MissionCell::viewCharacterActionMission), std::max(progressLabel->width(), 54.f));
    } else if (getItem()) {
        followGoal(&MissionCell::updateProgressLabel, ButtonPlace);
        // Measured with the widest text it will reach, so that the button need not move while the
        // percentage grows.
        addViewButton(weakCall(this, &MissionCell::viewItemBuilding), bodyTitleText("100%")->width());
    } else if (as<ElectionsMission>(goal)) {
        // The time stands higher than usual because the Instant button takes the usual place.
        followGoal(&MissionCell::updateRemainingTimeForElection, {310, 55});
        const auto offerToFinish = weakCall(this, &MissionCell::confirmationPopUpForInstantComplete);
        menu->add(captionedButton("Instant", offerToFinish, Button, LitOverlay), ButtonPlace);
    } else {
        addHourglass();
    }
}

// It shares the bottom line with the rewards and with whatever stands in the usual button's place.
void MissionCell::addViewButton(Callback action, float neighbourWidth)
{
    const auto button = captionedButton("View", std::move(action), Button);
    // Half the neighbour's width plus a gap of 5 is left free: for a width of 54 the button's
    // right edge is at 315 - 32 = 283. The rewards then give way to the button.
    menu->add(button, ButtonPlace - Point{neighbourWidth / 2 + 5, 0}, Anchor::Right)->setScale(0.8f);
    fitRewardsBefore(button->left().x);
}

void MissionCell::addHourglass()
{
    const auto hourglass = controlLayer->add(Sprite::create("ui-splash-loading-hourglass-1.png"), ButtonPlace);
    hourglass->setScale(2.f / 3);
    const auto trickle = act::animate({"ui-hourglass-1.png", "ui-hourglass-2.png", "ui-hourglass-3.png"}, 0.5);
    // The last step sets the rotation back to zero at once, so that each round of the loop starts
    // upright after the half turn.
    hourglass->runAction(act::forever(act::sequence({trickle, act::rotateBy(0.5, 180), act::rotateTo(0, 0)})));
    if (as<BuildBuildingMission>(goal))
        addViewButton(weakCall(this, &MissionCell::viewUnderConstructionBuilding),
                      hourglass->getBoundingBox().size.width);
}

// While the goal runs

void MissionCell::followGoal(void (MissionCell::*step)(), Point labelPlace)
{
    // The step runs once right away, so that the label has its text before the first frame and its
    // width can be measured. The label must exist by then.
    progressLabel = controlLayer->add(bodyTitleText(""), labelPlace);
    (this->*step)();
    schedule(step);
}

bool MissionCell::hasStoppedRunning()
{
    if (goal->getState() == GoalState::Running)
        return false;
    // The control has been rebuilt when this answers true, and the step that asked must leave the
    // label alone.
    showControl();
    return true;
}

void MissionCell::updateRemainingTime()
{
    // The job can be dereferenced because showProgress chooses this step only for a goal that has
    // one. A remaining time below zero is shown as zero until the state changes.
    if (!hasStoppedRunning())
        progressLabel->setText(
            GameUtils::FormattedTimeLong(std::max(0, clampToInt(jobOf(goal)->getTimeTillCompletion()))));
}

void MissionCell::updateRemainingTimeForElection()
{
    if (!hasStoppedRunning())
        progressLabel->setText(GameUtils::FormattedTimeLong(as<ElectionsMission>(goal)->getRemainingTime()));
}

void MissionCell::updateProgressLabel()
{
    if (hasStoppedRunning())
        return;
    const auto item = getItem();
    // A stocking goal follows the stocking time, and other item goals follow the selling time. The
    // text is rounded: 0.75 gives 75%, and 0.996 already reads 100% while the goal is still
    // running.
    const float done = as<StockItemMission>(goal) ? fractionDone(item->getStockingTime(), item->getTimeTillStocked())
                                                  : fractionDone(item->getSellingTime(), item->getTimeTillSold());
    progressLabel->setText(fmt::format("{:.0f}%", done * 100));
}

Ref<StockableItem> MissionCell::getItem() const
{
    const auto itemGoal = as<ItemMission>(goal);
    return itemGoal ? ItemManager::sharedManager().itemForKey(itemGoal->getItemKey()) : nullptr;
}

// Hints

bool MissionCell::wantsHint() const
{
    // Players below level 2 get the pointer for every goal, later ones only where the mission asks
    // for it.
    const auto mission = goal->getParentMission();
    return User::defaultUser().getLevel() < 2 || (mission && mission->getShowArrow());
}

void MissionCell::pointAt(const Ref<HUDButton>& button) const
{
    if (wantsHint())
        HintsLayer::sharedLayer().showNodePointer(button, {0, button->height()}, 30);
}

// The buttons

void MissionCell::startMission()
{
    // Held here because the target may close the popup or refill this row before the goal is
    // started. Nothing of the row is used after that call.
    const auto started = goal;
    if (wantsHint())
        HintsLayer::sharedLayer().resetPointer();
    callTarget();
    started->start();
}

void MissionCell::collectReward()
{
    if (wantsHint())
        HintsLayer::sharedLayer().resetPointer();
    // By copy: a level gained refreshes the popup, which may hand this row to another goal.
    Ref<MissionGoal>(goal)->collectAtOnce();
    // Collecting may have taken the row off the screen. If it is still there, the control is drawn
    // for whichever goal the row now holds.
    if (isRunning())
        showControl();
}

void MissionCell::viewCharacterActionMission()
{
    leadTo(Jobs::performerOf(*jobOf(goal)));
}

void MissionCell::viewUnderConstructionBuilding()
{
    leadTo(findBuilding(as<BuildBuildingMission>(goal)->getBuildingKey()));
}

void MissionCell::viewItemBuilding()
{
    const auto business = ItemManager::sharedManager().businessForItem(getItem()->getItemKey());
    leadTo(business);
    // Opened after leadTo, which closes all overlays and would take this popup with them.
    if (business)
        HUD::commonHUD().overlayNeedsDisplay(BusinessPopup::create(business->getModelKey()));
}

void MissionCell::confirmationPopUpForInstantComplete()
{
    ElectionsPopup::offerInstantFinish(as<ElectionsMission>(goal));
}

} // namespace aror
