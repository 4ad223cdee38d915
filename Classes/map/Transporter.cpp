/*
 * Runs the ride as a state machine that update() advances every frame. pickupWorker() leads to
 * Fetching, board() to Carrying, a touch to Driving and its release back to Carrying. When the
 * vehicle is at the visitor's building, destinationCheck() switches to Parking; after the drop,
 * rollBack() sets Leaving, which ends in Idle at the garage. The steps steer by setting `speed`,
 * and the next update() does the moving.
 */
#include "map/Transporter.h"

#include "buildings/BuildingController.h"
#include "buildings/BuildingModel.h"
#include "buildings/BuildingView.h"
#include "characters/CharacterController.h"
#include "characters/WorkerFactory.h"
#include "characters/WorkerModel.h"
#include "characters/WorkerView.h"
#include "core/Events.h"
#include "core/TouchPriorities.h"
#include "core/User.h"
#include "core/WorldLayer.h"
#include "map/AnimationNode.h"
#include "map/DriveButtons.h"
#include "map/Region.h"
#include "platform/QVAnalytics.h"
#include "ui/CustomMenu.h"
#include "ui/HUD.h"
#include "ui/Style.h"

namespace aror {
namespace {

// Its x is also the left end of the street in boundsCheck().
constexpr Point Garage{-200, 60};
// Distances are measured from the passenger's seat, this far right of the vehicle's position.
constexpr float SeatOffset = 60;
constexpr float DrivingSpeed = 160;
constexpr float ParkingSpeed = 80;
constexpr float BrakingDistance = 40;
constexpr float SlowingGap = 50;
// Speed shrinks with the gap over the last stretch, so the vehicle would creep on without quite
// getting there. This close counts as arrived.
constexpr float ArrivedGap = 5;
// From further away than this an arrow points the way.
constexpr float LostGap = 100;

Region& currentRegion()
{
    return *WorldLayer::sharedWorldLayer().getCurrentRegion();
}

DriveButtons::Side sideOf(float direction)
{
    return direction > 0 ? DriveButtons::Side::Right : DriveButtons::Side::Left;
}

} // namespace

void Transporter::init()
{
    vehicle = addVehiclePart("taxi", 1);
    vehicle->setVisible(false);
    addDebugMenu();
    scheduleUpdate();
    listenForTouches(Priority::Transporter);
    resetPosition();
    setContentSize(vehicle->getContentSize());
}

Ref<AnimationNode> Transporter::addVehiclePart(const std::string& skin, int z)
{
    auto part = AnimationNode::createWithType(AnimType::Skeleton, "vehicles", "vehicles", skin, 0.3f);
    part->playAnimation(Parked);
    return add(part, Point{-5, -50}, z);
}

void Transporter::addDebugMenu()
{
    const auto item = [this](std::string_view text, void (Transporter::*operation)()) {
        return MenuItemLabel::create(Label::trueType(text, Fonts::Body, 24), weakCall(this, operation));
    };
    const auto debugMenu = add(Menu::create(
        {item("Right", &Transporter::moveForward), item("Left", &Transporter::moveBackward)}, Priority::World));
    debugMenu->alignItemsHorizontally();
    debugMenu->setVisible(false);
}

void Transporter::moveForward()
{
    deceleration = DrivingSpeed;
}

void Transporter::moveBackward()
{
    deceleration = -DrivingSpeed;
}

void Transporter::resetPosition()
{
    setPosition(Garage);
}

Point Transporter::getRefrencePoint() const
{
    // Before init() has made the vehicle there is only the node's own position to give.
    return vehicle ? getPosition() + vehicle->getPosition() : getPosition();
}

// The ride, from the call to the drop

void Transporter::pickupWorker(const Ref<WorkerView>& view)
{
    if (!view)
        return;
    // Kept for the whole ride: fetch() steers towards this view, and transportWorker() without an
    // argument boards it.
    workerView = view;
    if (const auto model = as<WorkerModel>(view->getModel()))
        model->setState(WorkerState::InTransporter);
    state = TransporterState::Fetching;
    HUD::commonHUD().refreshNewWorker();
    HUD::commonHUD().hideHUD(true);
    audio().stopMusic();
    logEvent("Transporter Picked Visitor");
}

void Transporter::transportWorker(const Ref<WorkerView>& view)
{
    board(view, {85, -20}, 1);
}

void Transporter::board(const Ref<WorkerView>& view, Point seat, int z)
{
    if (view)
        workerView = view;
    if (!workerView)
        return;
    vehicle->playAnimation(Parked);
    // The view has to leave its old parent before it can become a child of the vehicle and ride
    // along.
    workerView->removeFromParent(Cleanup::No);
    add(workerView, seat, z);
    workerView->faceRight();
    workerView->stopMoving();
    workerView->moveThoughtBubble({5, 25});

    HUD::commonHUD().transportSelected();
    state = TransporterState::Carrying;
    currentRegion().startFollowingGameObject(refTo(this));
}

void Transporter::dropWorker(const Ref<WorkerView>& view)
{
    if (!view)
        return;
    post(Event::DropVisitor, view->getModel().get());
    WorkerFactory::defaultFactory().setTimeTillNextSpawn(User::defaultUser().getVisitorSpawnTime());

    view->removeFromParent(Cleanup::No);
    view->getAnimNode()->setVisible(true);
    // On board, the view's position was relative to the vehicle. Adding the vehicle's own turns it
    // into a place on the street: a seat at (60, -20) in a vehicle at (500, 60) gives (560, 40).
    view->setPosition(getPosition() + view->getPosition());

    Region& region = currentRegion();
    region.getCharacterController()->dropPendingWorker();
    region.getBuildingController()->refreshIdleBusinesses();
    region.stopFollowingGameObject(refTo(this));
    // The member is emptied before the highlight is toggled, so the next ride doesn't start with
    // this building.
    if (const auto building = std::exchange(currentBuildingView, nullptr))
        building->toggleHighlight();
    workerView = nullptr;

    HUD::commonHUD().transportUnselected();
    postValue(Event::WorldEventReceived, WorldEvent::WorkerDrop);
    logEvent("Transporter Dropped Visitor");
}

void Transporter::rollBack()
{
    state = TransporterState::Leaving;
    // Positive, so to the right, at 320 points a second, until boundsCheck() reports the end of
    // the street.
    speed = 2 * DrivingSpeed;
}

// Every frame

void Transporter::update(float dt)
{
    if (isIdle()) {
        vehicle->playAnimation(Parked);
        return;
    }
    moveBy({speed * dt, 0});
    // Checked right after the move, so that the steps below measure their gaps from a position on
    // the street. leaveStreet() also needs the answer.
    const bool atStreetsEnd = boundsCheck();

    if (state == TransporterState::Fetching)
        fetch();
    else if (state == TransporterState::Carrying)
        coast(dt);
    else if (state == TransporterState::Parking)
        park(dt);
    else if (state == TransporterState::Leaving)
        leaveStreet(atStreetsEnd);
}

bool Transporter::boundsCheck()
{
    // Clamps x between the garage and the region's right bound. Standing exactly on a bound is not
    // a correction and answers false; -210 becomes -200 and answers true.
    const float x = std::max(Garage.x, std::min(getX(), currentRegion().getMaxRegionBounds()));
    if (x == getX())
        return false;
    setX(x);
    return true;
}

float Transporter::gapTo(float worldX) const
{
    // Positive when the target lies to the right of the seat, negative when it lies to the left.
    return worldX - (getWorldPosition().x + SeatOffset);
}

float Transporter::gapToCentreOf(const Node& building) const
{
    return gapTo(building.getWorldPosition().x + building.width() / 2);
}

void Transporter::fetch()
{
    const float gap = gapTo(workerView->getWorldPosition().x);
    // The gap is signed, so a visitor whom the vehicle has already passed counts as reached too.
    // Otherwise the speed falls in proportion below 50 points: a gap of 25 gives 80 points a
    // second.
    if (gap < ArrivedGap) {
        speed = 0;
        transportWorker();
    } else {
        speed = DrivingSpeed * std::min(1.f, gap / SlowingGap);
    }
}

void Transporter::coast(float dt)
{
    if (speed == 0)
        return;
    // Braking works only while the two have opposite signs. Once the speed reaches zero or changes
    // sign the product is no longer negative, and the vehicle is stopped before it can roll
    // backwards. From 160 with a deceleration of -320, that takes half a second.
    if (speed * deceleration < 0)
        speed += deceleration * dt;
    if (speed * deceleration >= 0) {
        speed = 0;
        destinationCheck();
    }
}

// The wait in front of the door runs while the vehicle creeps up to it, too.
void Transporter::park(float dt)
{
    const float gap = gapToCentreOf(*currentBuildingView);
    const bool arrived = std::abs(gap) < ArrivedGap;
    // The clamp keeps the sign, so a vehicle that went too far backs up: a gap of 25 gives 40
    // points a second, and one of -70 gives -80.
    speed = arrived ? 0 : ParkingSpeed * std::clamp(gap / SlowingGap, -1.f, 1.f);
    if (std::abs(gap) < SlowingGap)
        dwellTime -= dt;
    if (arrived && dwellTime <= 0) {
        dwellTime = 0;
        // A copy, because dropWorker() empties the member; a reference to it would turn null in
        // the middle of the call.
        dropWorker(Ref<WorkerView>(workerView));
        // Must follow the drop: leaving Parking keeps the next frame from dropping a visitor who
        // is gone.
        rollBack();
    }
}

void Transporter::leaveStreet(bool atStreetsEnd)
{
    vehicle->playAnimation(Moving);
    if (!atStreetsEnd)
        return;
    state = TransporterState::Idle;
    speed = 0;
    // Jumps from the right end of the street back to the garage, ready for the next call.
    resetPosition();
}

// The player at the wheel

bool Transporter::onTouchBegan(const Touch& touch)
{
    // The vehicle hears touches before any popup, and one that opened during the ride could never be closed.
    if (HUD::commonHUD().getFrontScreen())
        return false;
    vehicle->playAnimation(Moving);
    // While fetching, the touch is taken but steers nothing, and touchEndAction() ignores its end.
    // In the other states apart from Carrying it is refused.
    if (state != TransporterState::Carrying)
        return state == TransporterState::Fetching;

    playLoopSound();
    speed = touch.location.x > screenWidth() / 2 ? DrivingSpeed : -DrivingSpeed;
    DriveButtons::press(sideOf(speed));
    state = TransporterState::Driving;
    return true;
}

void Transporter::touchEndAction()
{
    if (state != TransporterState::Driving)
        return;
    vehicle->playAnimation(Parked);
    // The id is cleared in the same step, so that a stopped sound is not stopped again at a later
    // release.
    audio().stopEffect(std::exchange(loopEffectId, Audio::NoEffect));

    state = TransporterState::Carrying;
    // From v² / 2d, with the sign opposite to the speed: 160 gives -160 * 160 / 80 = -320, and
    // -160 gives 320. Either way the vehicle coasts 40 points.
    deceleration = -speed * std::abs(speed) / (2 * BrakingDistance);
    dwellTime = 1;
    // Already in front of the right door, the vehicle parks at once instead of coasting past.
    // coast() asks again where it comes to rest.
    destinationCheck();
    DriveButtons::releaseBoth();
    if (state == TransporterState::Carrying)
        pointTheWay();
}

Ref<GameObjectView> Transporter::getDestination() const
{
    const auto building = workerView ? workerView->getDestinationBuilding() : nullptr;
    return building ? building->getView() : nullptr;
}

void Transporter::destinationCheck()
{
    // The first test matters: with no building here and no destination, two empty references would
    // compare equal and start the parking.
    if (currentBuildingView && currentBuildingView == getDestination())
        state = TransporterState::Parking;
}

void Transporter::pointTheWay()
{
    const auto destination = getDestination();
    // Without a destination the gap counts as 0, so no arrow is suggested.
    const float gap = destination ? gapToCentreOf(*destination) : 0;
    if (std::abs(gap) > LostGap)
        DriveButtons::suggest(sideOf(gap));
}

} // namespace aror
