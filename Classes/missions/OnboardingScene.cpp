/*
 * Plays the opening scene from a table of steps: nextStep advances a counter and runs the step at
 * that index, and a step hands on by giving nextStep to a timer, an action or a walk. The taxi
 * arrives, the worker appears, the taxi leaves, the protagonist walks over and the first mission
 * starts. There the chain rests, until the third mission's goal has walked the worker to the
 * roadside and calls for the last step. The order of the table matters, because the steps after
 * dropFirstWorker use the worker it creates.
 */
#include "buildings/BuildingController.h"
#include "characters/CharacterController.h"
#include "characters/CharacterFactory.h"
#include "characters/OwnerView.h"
#include "characters/WorkerFactory.h"
#include "characters/WorkerModel.h"
#include "characters/WorkerView.h"
#include "core/RecordIds.h"
#include "map/Region.h"
#include "map/Transporter.h"
#include "missions/OnboardingManager.h"
#include "missions/Whereabouts.h"
#include "ui/HintsLayer.h"

// The steps of the opening scene. Each one's last action leads to the next.

namespace aror {
namespace {

constexpr Point ProtagonistPlace{130, 64};
constexpr Point WorkerPlace{320, 64};

void walkAndStop(CharacterView& character, Point offset)
{
    character.moveTo(character.getPosition() + offset, weakCall(&character, &CharacterView::stopMoving));
}

} // namespace

void OnboardingManager::setStage() const
{
    protagonist->moveInstant(ProtagonistPlace);
    setProtagonistInteractive(false);
    // Hidden until moveInTaxi shows it.
    regionOnScreen().getTransporter()->setVisible(false);
}

void OnboardingManager::nextStep()
{
    // The position in this table is the number that getCurrentStepNumber reports, so inserting a
    // step shifts the numbers of those behind it.
    constexpr std::array Steps{
        &OnboardingManager::startHammering,
        &OnboardingManager::moveInTaxi,
        &OnboardingManager::dropFirstWorker,
        &OnboardingManager::moveAwayTaxi,
        &OnboardingManager::walkHardyGoldTowardsWorker,
        &OnboardingManager::workerFaceHardy,
        &OnboardingManager::startFirstMission,
        &OnboardingManager::workerGoToStop,
    };
    // The count is signed, like the counter. A call after step 7 still increments but runs
    // nothing.
    if (++currentStepNumber < std::ssize(Steps))
        (this->*Steps[currentStepNumber])();
}

void OnboardingManager::startHammering()
{
    protagonist->standWithAnimation("hammering");
    audio().playEffect("hammering-4.caf");
    scheduleOnce(&OnboardingManager::nextStep, 5);
}

void OnboardingManager::moveInTaxi()
{
    Transporter& taxi = *regionOnScreen().getTransporter();
    taxi.setVisible(true);
    audio().playEffect("TaxiHorn.caf");
    audio().playEffect("TaxiDriveBy.caf");
    // Stops 70 short of the worker's place, at x 250, and only then asks for the next step.
    taxi.runAction(
        act::sequence({act::moveTo(1, WorkerPlace - Point{70, 0}), act::call(this, &OnboardingManager::nextStep)}));
}

void OnboardingManager::dropFirstWorker()
{
    Region& region = regionOnScreen();
    const auto [key, model, view] = WorkerFactory::defaultFactory().createFirstWorker(region.getKey());
    region.getCharacterController()->workerSpawned(key, model, view);
    model->setIsFirstWorker(true);
    model->setCanInteract(false);

    // Kept as a member, because later steps and the mission handlers move this same worker.
    worker = view;
    worker->setVisible(true);
    worker->moveInstant(WorkerPlace);
    worker->faceRight();
    worker->setStandingAnimation("drop");
    worker->stopMoving();
    // Runs beside the chain of steps and does not lead to nextStep, so the sound comes two seconds
    // later, whichever step is then current.
    scheduleOnce(&OnboardingManager::zazeHey, 2);

    region.showVRLBoard(ProtagonistPlace + Point{-60, 16});
    protagonist->setStandingAnimation("breathing");
    walkAndStop(*protagonist, {20, 0});
    // No other worker should turn up during the first missions. levelTwo resumes the spawning.
    WorkerFactory::defaultFactory().pauseSpawn();
    scheduleOnce(&OnboardingManager::nextStep);
}

void OnboardingManager::zazeHey()
{
    audio().playEffect("ZazeIntro.caf");
}

void OnboardingManager::moveAwayTaxi()
{
    worker->setStandingAnimation("breathing");
    Transporter& taxi = *regionOnScreen().getTransporter();
    // The taxi drives a full screen's width before resetPosition puts it back, so that jump
    // happens away from the scene. The next step follows three seconds later.
    taxi.runAction(act::sequence({act::moveBy(1, {screenWidth(), 0}), act::call(&taxi, &Transporter::resetPosition),
                                  act::after(3, weakCall(this, &OnboardingManager::nextStep))}));
}

void OnboardingManager::walkHardyGoldTowardsWorker()
{
    protagonist->setStandingAnimation("breathing");
    // The target is fixed before the worker moves: with the worker at x 320 it is 240. The worker
    // then steps back to 300, which leaves 60 between them.
    protagonist->moveTo(worker->getPosition() - Point{80, 0}, weakCall(this, &OnboardingManager::nextStep));
    walkAndStop(*worker, {-20, 0});
    CharacterFactory::setMoodForAnimNode("annoyed", worker->getAnimNode());
}

void OnboardingManager::workerFaceHardy()
{
    worker->faceLeft();
    protagonist->stopMoving();
    scheduleOnce(&OnboardingManager::nextStep, 1);
}

// Schedules no further step. The next call of nextStep comes from thirdMissionGoalStarted.
void OnboardingManager::startFirstMission()
{
    protagonist->startMission(true);
    isFirstMission = true;
}

// The third mission has sent the worker to the roadside, where it now waits for the taxi like any visitor.
void OnboardingManager::workerGoToStop()
{
    Region& region = regionOnScreen();
    setProtagonistInteractive(true);
    protagonist->reachedDestination();

    const auto model = worker->getWorkerModel();
    // Lifts the lock from dropFirstWorker, so that the worker can be tapped as the hint asks.
    model->setCanInteract(true);
    // Above level 1 the goal has called a visitor of its own, and there is only one place at the roadside.
    region.getCharacterController()->removePendingWorker();
    region.getCharacterController()->setPendingWorker(model);
    worker->setDestinationBuilding(region.getBuildingController()->getModelForKey(RecordId::FirstResidence));
    worker->introduceToWorld();
    // Ends the following that thirdMissionGoalStarted began.
    region.stopFollowingGameObject(worker);
    HintsLayer::sharedLayer().showNodePointer(worker, {30, 100}, 90, "Tap on the worker to summon the Taxi!");
    // Comes last because it may run levelTwo at once, which saves the game. The worker must be in
    // place by then.
    awaitLevelTwo();
}

} // namespace aror
