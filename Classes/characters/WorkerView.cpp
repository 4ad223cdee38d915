/*
 * Shows a worker in the street and reacts to taps, finished walks and finished animations, while
 * the worker's state is kept in the model. A visitor waits with a thought bubble of the
 * destination, is fetched by the transporter after a tap, and steps inside to rent a room or to
 * tip and leave. A jobless resident then strolls near home between idle animations. Several steps
 * of the visit are delayed actions that read destinationBuilding, so it must stay set until the
 * last of them has run.
 */
#include "characters/WorkerView.h"

#include "buildings/BuildingController.h"
#include "buildings/BuildingFactory.h"
#include "buildings/ResidenceModel.h"
#include "characters/CharacterController.h"
#include "characters/CharacterLayer.h"
#include "characters/WorkerModel.h"
#include "core/Events.h"
#include "core/GameUtils.h"
#include "core/User.h"
#include "core/Wallet.h"
#include "panels/characters/HireMePopup.h"
#include "panels/characters/WorkerInfoPopup.h"
#include "panels/characters/WorkerRentAlert.h"
#include "platform/QVAnalytics.h"
#include "ui/ConfirmationButton.h"
#include "ui/ConfirmationPopup.h"
#include "ui/ControlsManager.h"
#include "ui/HUD.h"
#include "ui/HintsLayer.h"
#include "ui/IconTray.h"
#include "ui/Prompts.h"

namespace aror {
namespace {

constexpr int Tip = 50;
constexpr int RentButtonTag = 1221;
// How far a jobless resident strays from home.
constexpr int HomeRange = 200;

// The later in the list, the longer it is kept up.
constexpr std::array IdleAnimations{"sleeping-2", "gum", "sleeping", "sign-board"};
// The place of "sign-board" in IdleAnimations. It has to stay the last one, because
// startIdleAnimation draws from the entries before it when the sign can't be used.
constexpr int SignBoard = 3;
constexpr std::array SignTexts{"jobless", "i-need-work", "charge-for-idle-time"};

} // namespace

void WorkerView::init(const Ref<AnimationNode>& figure, const std::string& key)
{
    CharacterView::init(key);
    setFigure(figure);
    // The figure must be set before this. As its delegate, the view hears through
    // animNodeFinishedAnimation when an animation ends.
    getAnimNode()->setDelegate(refTo(this));
    getAnimNode()->playAnimation("walk-bouncy");
    setContentSize({60, 75});
    addShadow();
    setupPhysics();
    thoughtBubble->setPosition(thoughtBubblePosition());
    // A visitor stays out of sight until introduceToWorld has finished its preparations.
    setVisible(false);
}

Ref<WorkerView> WorkerView::load(const Ref<AnimationNode>& figure, const std::string& key)
{
    auto view = create(figure, key);
    view->thoughtBubble->removeFromParent();
    return view;
}

void WorkerView::addShadow()
{
    shadow = add(Sprite::create("character-shadow.png"), {width() / 2 - 5, 5}, Anchor::Bottom, -1);
    // The shadow shrinks to nine tenths and grows back once a second.
    shadow->runAction(act::forever(act::sequence({act::scaleTo(0.5, 0.9f), act::scaleTo(0.5, 1)})));
}

Ref<WorkerModel> WorkerView::getWorkerModel() const
{
    return as<WorkerModel>(getModel());
}

bool WorkerView::isInState(WorkerState state) const
{
    const auto model = getWorkerModel();
    // Without a model the answer is false for every state, so callers need no check of their own.
    return model && model->getState() == state;
}

void WorkerView::setState(WorkerState state)
{
    if (const auto model = getWorkerModel())
        model->setState(state);
}

// Taps

bool WorkerView::selected()
{
    const auto model = getWorkerModel();
    if (!model || !model->getCanInteract())
        return false;
    postValue(Event::WorldEventReceived, WorldEvent::WorkerTap);
    post(Event::WorkerSelected);

    // Asked once before the tap is handled, so the log still tells what was tapped if the state
    // changes on the way.
    const bool visitor = isInState(WorkerState::Visitor);
    if (visitor)
        summonTaxi(3);
    else if (isInState(WorkerState::Resident))
        greetPlayer(model);
    logEvent(visitor ? "Visitor Selected" : "Worker Selected",
             Value::dictionary({{"name", model->getCharacterName()}}));
    return CharacterView::selected();
}

void WorkerView::deselected()
{
    iconTray->deflate();
    // greetPlayer stopped the resident and set "breathing", so reachedDestination doesn't take an
    // idle animation to be running and finds something new to do.
    if (isInState(WorkerState::Resident))
        reachedDestination();
    CharacterView::deselected();
}

void WorkerView::thoughtBubbleTapped()
{
    if (isInState(WorkerState::Visitor))
        summonTaxi(1);
}

void WorkerView::summonTaxi(int lastLevelWithHints)
{
    // A tap on the visitor clears the hint pointer up to level 3, a tap on the bubble only up to
    // level 1.
    if (User::defaultUser().getLevel() <= lastLevelWithHints)
        HintsLayer::sharedLayer().resetPointer();
    getCharacterController()->transportPendingWorker();
    showNextBuilding(true);
}

void WorkerView::greetPlayer(const Ref<WorkerModel>& model)
{
    setStandingAnimation("breathing");
    stopMoving();
    postValue(Event::WorldEventReceived, WorldEvent::OwnerTapNormal);

    const Ref<UIOverlay> popup = model->isEmployed() ? WorkerInfoPopup::create(model) : makeJoblessAlert(*model);
    setCurrentOverlay(popup);
    HUD::commonHUD().overlayNeedsDisplay(popup);
}

Ref<UIOverlay> WorkerView::makeJoblessAlert(const WorkerModel& model)
{
    const std::string& name = model.getCharacterName();
    // With no business to offer, the alert has a plain button and no way to the hiring popup.
    if (getBuildingController()->getBusinesses(viewKey).empty())
        return ConfirmationPopup::createWithButton(
            alertButton(), fmt::format("{} is jobless. Create a business and then hire him!", name));
    return ConfirmationPopup::createWithButton(
        alertButton("Hire", weakCall(this, &WorkerView::showHireMePopup)),
        fmt::format("{} is jobless. Hire {} in a business!", name, model.getIsMale() ? "him" : "her"));
}

void WorkerView::showHireMePopup()
{
    HUD::commonHUD().overlayNeedsDisplay(HireMePopup::create(viewKey));
}

// The visit

void WorkerView::introduceToWorld()
{
    setState(WorkerState::Visitor);
    faceRight();
    iconTray->setPosition({getWorldPosition().x - 20, getY() + height() + 50});
    iconTray->inflate();
    stopMoving();
    showNextBuilding(true);
    setVisible(true);
}

void WorkerView::setDestinationBuilding(const Ref<BuildingModel>& building)
{
    destinationBuilding = building;
    // The old picture goes first, so a new destination replaces it. Passing null leaves the bubble
    // empty and hides it.
    thoughtBubbleContent->removeAllChildren();
    if (!building) {
        showNextBuilding(false);
        return;
    }

    const std::string image =
        BuildingFactory::defaultFactory().getBuildingInfo(building->getModelKey())["image"].text();
    // A building whose image is not in the frame cache is shown as a hat.
    const auto picture = Sprite::create(frameCache().has(image) ? image : "bld-hat.png");
    // A visitor faces right, which mirrors the bubble.
    picture->setFlipX(true);
    GameUtils::resizeNodeToFitFrame({52.5, 47.5}, picture);
    thoughtBubbleContent->add(picture, {45, 55});
}

void WorkerView::moveThoughtBubble(Point offset)
{
    thoughtBubble->runAction(act::moveBy(0.3, offset));
}

void WorkerView::stepInsideTargetBuilding()
{
    setState(WorkerState::EnteringBuilding);
    showNextBuilding(false);
    if (destinationHasRoom()) {
        // Giving up the pending place now, and not after the wait, lets canTakeVisitor consider
        // the region again while this visitor is still moving in.
        getCharacterController()->setPendingWorker(nullptr);
        runAction(act::after(1, [this] { moveInIfStillFree(); }));
    } else {
        runAction(act::after(1, [this] { tipAndLeave(); }));
    }
}

bool WorkerView::destinationHasRoom() const
{
    // A destination that is no residence has no room by definition, so its visitor can only tip
    // and leave.
    const auto residence = as<ResidenceModel>(destinationBuilding);
    return residence && residence->getEmptyResidenceSlots() > 0;
}

void WorkerView::moveInIfStillFree()
{
    // The last room may have gone to someone else during the second of waiting, so the check is
    // made again.
    if (!destinationHasRoom()) {
        tipAndLeave();
        return;
    }
    setVisible(false);
    rentWorker();
    // The tenant spends ten seconds out of sight, is then placed at the home's door and starts on
    // leisure. The destination is cleared last, after rentWorker has used it.
    runAction(act::after(10, [this] {
        loadForIdling();
        reachedDestination();
        clearDestinationBuilding();
    }));
}

void WorkerView::tipAndLeave()
{
    // The tip is paid at once, whether or not the visitor lingers.
    giveReward();
    // Someone who had hoped for a room lingers a little.
    if (as<ResidenceModel>(destinationBuilding))
        runAction(act::after(1, [this] { leaveRegion(); }));
    else
        leaveRegion();
}

void WorkerView::leaveRegion()
{
    // The alert needs destinationBuilding and so comes before the clearing. Removal is last, as
    // the controller gives up the worker there.
    shopAlert();
    clearDestinationBuilding();
    getCharacterController()->removeWorker(viewKey);
}

void WorkerView::promptForRent()
{
    const auto button = MenuItemSprite::create("ui-hud-chracter-head-icon.png", "ui-hud-chracter-head-icon-p.png",
                                               weakCall(this, &WorkerView::rentWorker));
    // rented finds the button by this tag to take it off the tray again.
    button->setTag(RentButtonTag);
    ControlsManager::defaultManager().registerControl(button, "cid-ownerbutton-info");
    iconTray->addMenuItem(button);
}

void WorkerView::rentWorker()
{
    if (!destinationBuilding)
        return;
    // The renting must come before the alert, which would otherwise take the tenant for a tipper.
    getCharacterController()->rentWorker(refTo(this), destinationBuilding->getModelKey());
    shopAlert();
}

void WorkerView::rented()
{
    setState(WorkerState::Resident);
    iconTray->removeMenuItemByTag(RentButtonTag);
}

void WorkerView::giveReward()
{
    Wallet::sharedWallet().addCoins(Tip, getWorldPosition());
}

// The alert tells a tenant from a tipper by the worker's residence.
void WorkerView::shopAlert()
{
    if (const auto model = getWorkerModel(); model && destinationBuilding)
        HUD::commonHUD().overlayNeedsDisplay(WorkerRentAlert::create(model, destinationBuilding));
    // Tenant and tipper alike become residents here, even if no alert could be shown; leaveRegion
    // then removes the tipper.
    setState(WorkerState::Resident);
}

// Work

// Nothing for a building of another region.
std::optional<float> WorkerView::doorOf(const std::string& buildingKey) const
{
    BuildingController* buildings = getBuildingController();
    if (!buildings || !buildings->getViews().contains(buildingKey))
        return std::nullopt;
    return static_cast<float>(buildings->positionForBuildingCenter(buildingKey));
}

void WorkerView::startWork()
{
    // If the business is in another region there is no door to walk to, and the worker stays put.
    if (const auto door = doorOf(getWorkerModel()->getBusinessKey())) {
        moveTo({*door, getY()}, weakCall(this, &WorkerView::reachedWork));
        switchLane(CharacterLayer::BackLane);
    }
}

void WorkerView::reachedWork()
{
    stopMoving();
    // The view is hidden only when this animation has ended, in animNodeFinishedAnimation.
    getAnimNode()->playAnimation("disappear");
}

void WorkerView::loadForWork()
{
    waitInside(getWorkerModel()->getBusinessKey());
}

void WorkerView::loadForIdling()
{
    waitInside(getWorkerModel()->getResidenceKey());
}

void WorkerView::waitInside(const std::string& buildingKey)
{
    stopMoving();
    setVisible(false);
    // Without a door in this region the worker keeps the present x.
    setX(doorOf(buildingKey).value_or(getX()));
}

// Leisure

void WorkerView::jump()
{
    stopMoving();
    getAnimNode()->playAnimation("jumping", false);
}

// Workers with a job, those who aren't residents and the first worker follow the base class. A
// jobless resident keeps to an idle animation under way, else walks home if too far off, else
// starts a new idle animation.
void WorkerView::reachedDestination()
{
    const auto model = getWorkerModel();
    if (!isInState(WorkerState::Resident) || model->isEmployed() || model->getIsFirstWorker())
        CharacterView::reachedDestination();
    else if (getStandingAnimation() == idleAnimation)
        stopMoving();
    else if (!walkBackHome(*model))
        startIdleAnimation();
}

bool WorkerView::walkBackHome(const WorkerModel& model)
{
    const auto home = getBuildingController()->getViews().get(model.getResidenceKey());
    if (!home || std::abs(getX() - home->getX()) <= HomeRange)
        return false;
    // With home at 1000, a worker at 1250 is 250 away and heads for a spot from 800 to 1199. At
    // 1200 or nearer no walk is started.
    destination.x = home->getX() + static_cast<float>(randomBelow(2 * HomeRange) - HomeRange);
    resumeMoving();
    return true;
}

void WorkerView::startIdleAnimation()
{
    int choice = randomBelow(IdleAnimations.size());
    // Facing right, the writing on the sign would be mirrored.
    if (choice == SignBoard && isFacingRight()) {
        choice = randomBelow(SignBoard);
    } else {
        // The current attachments are taken over and only the sign's text is changed, so hair,
        // clothes and the rest are kept.
        Value attachments = getAnimNode()->getCustomAttachments();
        attachments.set("sign board text", fmt::format("idle-actions/sign-board/{}", randomOf(SignTexts)));
        getAnimNode()->setCustomAttachments(std::move(attachments));
        getAnimNode()->applyCustomAttachments();
    }

    idleAnimation = IdleAnimations.at(choice);
    // Gives 0 or 1 for "sleeping-2" and 6 or 7 for "sign-board". idleAnimationEnded subtracts
    // before it compares, so 0 and 1 both mean a single run, and 7 means seven.
    idleRepeats = 2 * choice + randomBelow(2);
    setStandingAnimation(idleAnimation);
    stopMoving();
}

void WorkerView::idleAnimationEnded()
{
    if (--idleRepeats < 1) {
        // The standing animation must stop matching idleAnimation, or the next reachedDestination
        // would hold the worker in place.
        setStandingAnimation("breathing");
        randomBelow(2) == 0 ? faceLeft() : faceRight();
        // Calls the base class directly, since this class's own version could go straight into
        // another idle animation.
        CharacterView::reachedDestination();
    } else if (idleAnimation == "gum-ride" || (idleAnimation == "gum" && randomBelow(3) == 0)) {
        // "gum" turns into "gum-ride" one time in three, and "gum-ride" goes back to "gum" after
        // one run; both use up the same count. The name has to change along with the animation,
        // because animNodeFinishedAnimation compares against it.
        idleAnimation = idleAnimation == "gum" ? "gum-ride" : "gum";
        getAnimNode()->playAnimation(idleAnimation);
    }
}

void WorkerView::animNodeFinishedAnimation(const std::string& name)
{
    if (name == "disappear") {
        setVisible(false);
        // Played once the view is hidden, so the figure has left the end of "disappear" before it
        // is shown again.
        getAnimNode()->playAnimation("breathing");
    } else if (name == idleAnimation) {
        idleAnimationEnded();
    } else if (name == "drop") {
        setStandingAnimation("breathing");
        getAnimNode()->playAnimation("breathing");
    }
}

} // namespace aror
