/*
 * Adds the taxi's own picture, sounds and music to the ride that the base class runs. The base
 * class's update() calls transportWorker() on reaching the visitor and dropWorker() once the wait
 * at the door is over, so both overrides do their part around the shared steps. Boarding shrinks
 * the passenger and starts the ride's music; the drop brings back full size and the region's
 * track.
 */
#include "map/Taxi.h"

#include "characters/WorkerFactory.h"
#include "characters/WorkerView.h"
#include "core/WorldLayer.h"
#include "map/AnimationNode.h"
#include "map/Region.h"
#include "platform/CDXAudioManager.h"
#include "ui/HintsLayer.h"

namespace aror {
namespace {

constexpr int BackOrder = 1;
constexpr int PassengerOrder = 2;
constexpr int FrontOrder = 3;
constexpr float PassengerScale = 0.7f;

void explainFirstRide()
{
    HintsLayer& hints = HintsLayer::sharedLayer();
    hints.showHintLabel("The thought bubble tells us where to go. Drop Zaze at the Slant Brick Condos.");
    hints.getLabel()->setY(screenHeight() - hints.getLabel()->height() / 2 - 15);
}

void resumeRegionMusic()
{
    const std::string& track = WorldLayer::sharedWorldLayer().getCurrentRegion()->getBgTrack();
    logDebug("Taxi: switched music to {}", track);
    CDXAudioManager::sharedManager().playBackgroundMusic(track);
    logDebug("Taxi: switched music back");
}

} // namespace

Ref<Taxi> Taxi::create()
{
    return make<Taxi>();
}

void Taxi::init()
{
    Transporter::init();
    vehicle->removeFromParent();
    // The base class animates whatever `vehicle` holds, so the front takes that role. The
    // passenger's order 2 falls between 1 and 3.
    addVehiclePart("taxi-back", BackOrder);
    vehicle = addVehiclePart("taxi-front", FrontOrder);
}

void Taxi::pickupWorker(const Ref<WorkerView>& view)
{
    vehicle->playAnimation(Moving);
    audio().playEffect("TaxiHorn.caf");
    Transporter::pickupWorker(view);
}

void Taxi::transportWorker(const Ref<WorkerView>& view)
{
    // board() returns quietly when there is neither a given nor a stored visitor, and the lines
    // after it would then use an empty workerView.
    if (!view && !workerView)
        return;
    audio().playMusic("taxi_track.mp3");
    board(view, {60, -20}, PassengerOrder);
    if (const auto& shadow = workerView->getShadow())
        shadow->setVisible(false);
    workerView->getAnimNode()->setScale(PassengerScale);
    if (WorkerFactory::defaultFactory().getFirstWorker())
        explainFirstRide();
}

void Taxi::dropWorker(const Ref<WorkerView>& view)
{
    if (!view)
        return;
    logDebug("Taxi: dropWorker");
    resumeRegionMusic();
    view->getAnimNode()->setScale(1);
    Transporter::dropWorker(view);

    audio().playEffect("TaxiHorn.caf");
    if (WorkerFactory::defaultFactory().getFirstWorker())
        HintsLayer::sharedLayer().resetPointer();
}

void Taxi::playLoopSound()
{
    // touchEndAction() stops the loop by this id when the finger lifts.
    loopEffectId = audio().playEffect("TaxiLoop2.caf", true);
}

} // namespace aror
