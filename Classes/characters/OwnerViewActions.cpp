/*
 * Acts out a job, from taking it to paying for it. beginAction() claims the job and its target
 * through takeAction(), walks there if need be and starts it; loadAction() puts a resumed job
 * straight into place instead. listActionStarted() shows the job being done, and listActionEnded()
 * lets go of the target, sends the owner on and offers the reward. A conversation also holds its
 * partner: takeAction() counts the talk in and leaveTarget() counts it out, so each hold needs its
 * release.
 */
#include "characters/OwnerView.h"

#include "buildings/BuildingCharacterIcon.h"
#include "buildings/BuildingController.h"
#include "buildings/BuildingView.h"
#include "characters/CharacterController.h"
#include "characters/CharacterLayer.h"
#include "characters/IndividualAction.h"
#include "characters/OwnerModel.h"
#include "core/GameUtils.h"
#include "core/WorldLayer.h"
#include "map/Region.h"
#include "missions/Reward.h"
#include "platform/QVAnalytics.h"
#include "ui/CustomMenu.h"
#include "ui/HUD.h"
#include "ui/SpotLight.h"

#include <utility>

// How an owner acts out a job: getting there, doing it, and waiting to be paid.

namespace aror {
namespace {

constexpr int TalkTag = 123;
constexpr double SpeedupIconSeconds = 6;

Region& regionOnScreen()
{
    return *WorldLayer::sharedWorldLayer().getCurrentRegion();
}

float doorX(const BuildingView& building)
{
    return building.getX() + building.width() / 2;
}

} // namespace

// Taking a job

bool OwnerView::takeAction(const Ref<ListAction>& action)
{
    // Nothing is changed for another character's job, or while the owner has no controller to look
    // targets up in.
    if (action->getCharacterKey() != viewKey || !controller)
        return false;
    // There is room for one unpaid job, so the last one is paid before a new one can take its
    // place.
    payUncollectedAction();
    stopTalking();
    action->setDelegate(refTo(this));

    const std::string& target = action->getTargetKey();
    if (const auto solo = as<IndividualAction>(action))
        solo->setCharacterView(refTo(this));
    else if (action->getType() == ListActionType::GoToBuilding)
        targetBuilding = as<BuildingView>(getBuildingController()->getViews().get(target));
    else if (action->getType() == ListActionType::TalkToCharacter && target != viewKey)
        talkPartner = as<OwnerView>(controller->getViews().get(target));

    // The partner is held before the walk begins: placeBeside() is worked out once, and an idle
    // partner that wandered on would no longer be there.
    if (const auto partner = talkPartner.lock()) {
        partner->holdForTalk();
        faceToFace(*this, *partner);
    }
    return true;
}

void OwnerView::beginAction(const Ref<ListAction>& action)
{
    if (!takeAction(action))
        return;
    action->rewind();

    if (action->getType() != ListActionType::Individual)
        headForAction(action);
    // The story of a job done alone is told first; its end starts the job.
    else if (action->getIsStoryBased() && action->startDialogue())
        stopMoving();
    else
        startAction(action);

    if (action->getIsStoryBased()) {
        regionOnScreen().startFollowingGameObject(refTo(this));
        HUD::commonHUD().hideHUD();
    }
}

void OwnerView::headForAction(const Ref<ListAction>& action)
{
    if (const auto building = targetBuilding.lock()) {
        walkToAction(action, {doorX(*building), getY()});
        // Has to follow walkToAction(): moveTo() overwrites the destination, and the lane's height
        // is kept in it, as loadAction() relies on.
        switchLane(CharacterLayer::BackLane);
    } else if (const auto partner = talkPartner.lock()) {
        walkToAction(action, placeBeside(*partner));
        switchLane(partner->getLaneNumber());
    } else {
        // Arrives on the next frame, by when whoever gave the job has aimed the camera and the spotlight.
        walkToAction(action, getPosition());
    }
}

void OwnerView::walkToAction(const Ref<ListAction>& action, Point point)
{
    if (!action->getWalkingAnimation().empty())
        setWalkingAnimation(action->getWalkingAnimation());
    // Another moveTo() before arrival replaces this callback, and the job then does not start.
    moveTo(point, weakCall(this, [this, action] { startAction(action); }));
}

Point OwnerView::placeBeside(const OwnerView& other) const
{
    // The side depends on the way this owner faces. Facing right, beside a partner 45 wide at x
    // 200, it goes to 155; facing left, to 245.
    return other.getPosition() + Point{isFacingRight() ? -other.width() : other.width(), 0};
}

void OwnerView::startAction(const Ref<ListAction>& action)
{
    action->start();
}

void OwnerView::loadAction(const Ref<ListAction>& action)
{
    if (!takeAction(action))
        return;
    // There is no walk and no start(): the owner is put where the job would have brought it,
    // hidden at once if that is a building. resume() comes last, when the scene is in place.
    stopMoving();

    if (const auto building = targetBuilding.lock()) {
        setX(doorX(*building));
        setVisible(false);
        building->characterReachedForAction(refTo(this), action);
        switchLane(CharacterLayer::BackLane);
        // The tick is stopped, so the height of the new lane is set directly rather than walked
        // to.
        setY(destination.y);
    } else if (const auto partner = talkPartner.lock()) {
        setPosition(placeBeside(*partner));
        switchLane(partner->getLaneNumber());
        startTalking(action);
    } else if (const auto solo = as<IndividualAction>(action)) {
        setZOrder(getZOrder() + 1);
        solo->perform();
    }
    action->resume();
}

// Doing it

void OwnerView::listActionStarted(const Ref<ListAction>& action)
{
    const bool alone = action->getType() == ListActionType::Individual;
    if (alone) {
        setZOrder(getZOrder() + 1);
    } else if (!targetBuilding.expired()) {
        enterBuilding(action);
    } else if (!talkPartner.expired()) {
        startTalking(action);
    } else {
        stopMoving();
        SpotLight::sharedLight().resetSpot();
        regionOnScreen().stopFollowingGameObject(refTo(this));
    }

    // A story job done alone was already given its dialogue in beginAction(), before it started.
    if (action->getIsStoryBased()) {
        if (!alone)
            action->startDialogue();
        regionOnScreen().stopFollowingGameObject(refTo(this));
    }
    if (const auto model = getOwnerModel())
        logEvent("List Action Started", Value::dictionary({{"name", action->getDescription()},
                                                           {"character", model->getCharacterName()},
                                                           {"type", action->getTypeName()}}));
}

void OwnerView::enterBuilding(const Ref<ListAction>& action)
{
    stopMoving();
    getAnimNode()->setDelegate(refTo(this));
    getAnimNode()->playAnimation("disappearing", false);
    targetBuilding.lock()->characterReachedForAction(refTo(this), action);
}

void OwnerView::listActionEnded(const Ref<ListAction>& action)
{
    if (action->getIsStoryBased())
        regionOnScreen().stopFollowingGameObject(refTo(this));
    stopTalking();
    hideActionSpeedup();
    switchLane(laneNumber);
    leaveTarget(action);
    useEverydayAnimations();
    stopMoving();
    action->setDelegate(nullptr);

    const auto model = getOwnerModel();
    if (!model)
        return;
    // Cleared before reachedDestination(), which would otherwise still see the job and could hold
    // the owner in place.
    model->setAction(nullptr);
    if (model->getCanInteract())
        reachedDestination();
    // A job that is still locked was done for a mission, which pays for it.
    if (!action->getLocked())
        offerReward(action);
}

void OwnerView::leaveTarget(const Ref<ListAction>& action)
{
    // Each target is cleared before its callee runs, so the release happens once and the callee
    // finds the owner already without that target.
    if (const auto partner = std::exchange(talkPartner, {}).lock())
        partner->releaseFromTalk();
    if (const auto building = std::exchange(targetBuilding, {}).lock()) {
        building->finishCharacterAction(refTo(this));
        setVisible(true);
    }
    if (const auto solo = as<IndividualAction>(action))
        solo->setCharacterView(nullptr);
    if (shadow)
        shadow->setVisible(true);
}

// Being paid

void OwnerView::offerReward(const Ref<ListAction>& action)
{
    // An ordinary job waits for a tap on the thumbs-up. A story pays nothing here and gives the
    // owner back to the player, unless a conversation still holds it; releaseFromTalk() frees it
    // then.
    if (!action->getIsStoryBased()) {
        uncollectedAction = action;
        thumbsUpButton->setVisible(true);
    } else if (!isTalkPartner()) {
        resumeMoving();
        getOwnerModel()->setCanInteract(true);
    }
}

void OwnerView::collectListActionReward()
{
    // Tested before paying, which empties uncollectedAction. An owner already on a new job is not
    // sent wandering.
    if (uncollectedAction && !getJob())
        reachedDestination();
    payUncollectedAction();
}

void OwnerView::payUncollectedAction()
{
    thumbsUpButton->setVisible(false);
    // The exchange makes sure of a single payment; with nothing owed, this method just hides the
    // thumbs-up.
    if (const auto action = std::exchange(uncollectedAction, nullptr))
        Reward::create(action->getRewardInCoins(), 0, action->getRewardInXP())->showReward(getPosition(), 100);
}

// The speed-up icon

void OwnerView::addSpeedupIcon()
{
    actionSpeedupIcon = menu->add(BuildingCharacterIcon::create());
    actionSpeedupIcon->setCallback(weakCall(actionSpeedupIcon.get(), &BuildingCharacterIcon::toggleTray));
    actionSpeedupIcon->setScale(0.85f);
    actionSpeedupIcon->setVisible(false);
}

void OwnerView::showActionSpeedup(const Ref<ListAction>& action)
{
    scheduleOnce(&OwnerView::hideActionSpeedup, SpeedupIconSeconds);
    BuildingCharacterIcon& icon = *actionSpeedupIcon;
    if (icon.isVisible())
        return;

    icon.setAction(action);
    icon.setVisible(true);
    icon.setOpacity(0);
    icon.setPosition({width() / 2, 70});
    icon.hideTray();
    icon.setIcon(BuildingCharacterIcon::portraitOf(viewKey), false);
    icon.runAction(act::sequence({act::spawn({act::fadeIn(0.25), act::easeIn(act::moveBy(0.25, {0, 30}), 2)}),
                                  act::call(&icon, &BuildingCharacterIcon::showTray)}));
}

void OwnerView::hideActionSpeedup()
{
    // A timer left from an earlier showing would hide the next one too soon.
    unschedule(&OwnerView::hideActionSpeedup);
    actionSpeedupIcon->setVisible(false);
    actionSpeedupIcon->setAction(nullptr);
}

void OwnerView::promptToSpeedUpAction()
{
    // Set while this owner leads the talk; a partner that merely answers has none.
    if (bubbleAction)
        showActionSpeedup(bubbleAction);
}

// Conversations. A partner with a job of its own gets on with that job, and only listens.

void OwnerView::holdForTalk()
{
    // Counted, as several owners may talk to this one. With two talks, the first release leaves 1
    // and the owner stays held; the second reaches 0 and frees it.
    ++talksHeld;
    getOwnerModel()->setCanInteract(false);
    if (!getJob())
        stopMoving();
}

void OwnerView::releaseFromTalk()
{
    const auto model = getOwnerModel();
    if (--talksHeld > 0 || !model)
        return;
    model->setCanInteract(true);
    // A partner with a job of its own may be leading another talk, which must not be cut off.
    if (!getJob()) {
        stopTalking();
        reachedDestination();
    }
    // showMissionButton() refuses while interaction is off, so this has to come after
    // setCanInteract(true).
    if (model->getTriggeredMission())
        showMissionButton();
}

void OwnerView::startTalking(const Ref<ListAction>& action)
{
    talk(talkPartner.lock());
    // Set after talk(), which clears it if the partner has gone.
    bubbleAction = action;
}

void OwnerView::stopTalking()
{
    stopActionByTag(TalkTag);
    endEmoteFx();
    bubbleAction = nullptr;
}

void OwnerView::talk(const Ref<OwnerView>& other)
{
    if (other) {
        const auto job = getJob();
        const bool emotes = job && !job->getIsStoryBased();
        if (emotes)
            startEmoteFx(job->getTriggerEmoticons());
        // The partner answers through the branch for nobody, so the two do not call each other for
        // ever. One with a job is left alone.
        if (!other->getJob()) {
            other->talk(nullptr);
            if (emotes)
                other->startEmoteFx(job->getTargetEmoticons());
        }
        faceToFace(*this, *other);
    } else {
        bubbleAction = nullptr;
    }
    stopMoving();
    // The one who opens speaks after 1 second, the one who answers after 7.
    talkAnimate(other ? 1 : 7);
}

void OwnerView::talkAnimate(double delay)
{
    const auto speak = [this] { getAnimNode()->playAnimation("talking-movement"); };
    const auto listen = [this] {
        getAnimNode()->playAnimation("breathing-2");
        setMood("talk-pause");
    };
    stopActionByTag(TalkTag);
    // Loops by calling itself with no delay. With random draws of 50 and 40, the owner talks for 8
    // seconds and listens for 6 before it speaks again.
    runAction(act::sequence({act::after(delay, speak), act::after((randomBelow(100) + 30) / 10.0, listen),
                             act::after((randomBelow(100) + 20) / 10.0, [this] { talkAnimate(0); })}),
              TalkTag);
}

void OwnerView::startEmoteFx(const std::vector<std::string>& emotes)
{
    if (emotes.empty())
        return;
    thoughtBubbleContent->removeAllChildren();
    const auto emote = thoughtBubbleContent->add(Sprite::create(emotes.front() + ".png"), {41.5, 52});
    GameUtils::resizeNodeToFitFrame({40.5, 35.5}, emote);
    thoughtBubble->setPosition(thoughtBubblePosition() - Point{0, 10});
    thoughtBubble->setVisible(true);
}

void OwnerView::endEmoteFx()
{
    thoughtBubbleContent->removeAllChildren();
    thoughtBubble->setVisible(false);
}

} // namespace aror
