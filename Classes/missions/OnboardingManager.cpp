/*
 * Leads a new player from the opening scene to level 2 by reacting to game events. The first two
 * missions need no tap to follow on: when one is finished the next is triggered, and when its
 * closing dialogue ends that next one is started. The scene and these handlers share the
 * protagonist, the worker and the step counter, so start() must have found a protagonist, and the
 * scene must have created the worker, before the later handlers run. The third mission's goal
 * re-enters the scene for its last step, which then calls awaitLevelTwo. Reaching level 2 clears
 * the hints and lets workers spawn again.
 */
#include "missions/OnboardingManager.h"

#include "characters/OwnerModel.h"
#include "characters/OwnerView.h"
#include "characters/ProtagonistController.h"
#include "characters/WorkerFactory.h"
#include "characters/WorkerView.h"
#include "core/Events.h"
#include "core/GameState.h"
#include "core/User.h"
#include "map/Region.h"
#include "missions/CharacterMissionManager.h"
#include "missions/Whereabouts.h"
#include "ui/HUD.h"
#include "ui/HintsLayer.h"
#include "ui/SpotLight.h"

// The chain of the first missions: each handler stops listening, and listens for the next thing that should happen. The
// opening scene is in OnboardingScene.cpp.

namespace aror {
namespace {

bool reachedLevelTwo()
{
    return User::defaultUser().getLevel() >= 2;
}

} // namespace

OnboardingManager& OnboardingManager::sharedManager()
{
    return singleton<OnboardingManager>();
}

void OnboardingManager::start()
{
    protagonist = ProtagonistController::sharedController().getView();
    if (!protagonist) {
        logWarning("There is no protagonist to open the game");
        return;
    }
    // nextStep increments before it looks up the step, so -1 makes the first call run step 0.
    currentStepNumber = -1;
    setStage();
    observe(Event::MissionFinished, &OnboardingManager::firstMissionFinished);
    observe(Event::MissionEndDialogueFinished, &OnboardingManager::firstMissionDialogueEnded);
    nextStep();
}

void OnboardingManager::setProtagonistInteractive(bool interactive) const
{
    if (const auto model = protagonist->getOwnerModel())
        model->setCanInteract(interactive);
}

void OnboardingManager::firstMissionFinished()
{
    stopObserving(Event::MissionFinished);
    CharacterMissionManager::sharedManager().autoTriggerNextMission();
    // Cleared after the trigger, so code running inside autoTriggerNextMission still sees the flag
    // set.
    isFirstMission = false;
}

void OnboardingManager::firstMissionDialogueEnded()
{
    // The second mission listens to the same event with another handler. Without this line the
    // first handler would run again when the second dialogue ends.
    stopObserving(Event::MissionEndDialogueFinished);
    protagonist->startMission();
    observe(Event::MissionFinished, &OnboardingManager::secondMissionFinished);
    observe(Event::MissionEndDialogueFinished, &OnboardingManager::secondMissionDialogueEnded);
}

void OnboardingManager::secondMissionFinished()
{
    stopObserving(Event::MissionFinished);
    CharacterMissionManager::sharedManager().autoTriggerNextMission();
}

void OnboardingManager::secondMissionDialogueEnded()
{
    stopObserving(Event::MissionEndDialogueFinished);
    protagonist->startMission();
    observe(Event::MissionGoalStarted, &OnboardingManager::thirdMissionGoalStarted);
}

void OnboardingManager::thirdMissionGoalStarted()
{
    stopObserving(Event::MissionGoalStarted);
    // The counter has stood at 6 since startFirstMission, so the arrival runs step 7,
    // workerGoToStop.
    worker->moveTo({140, 64}, weakCall(this, &OnboardingManager::nextStep));
    regionOnScreen().startFollowingGameObject(worker);
    SpotLight::sharedLight().showSpotOnObject(worker, {0, 80});
}

void OnboardingManager::awaitLevelTwo()
{
    observe(Event::WorkerSelected, &OnboardingManager::workerSelected);
    // The event tells only of levels still to be gained. A player who is already at level 2 would
    // otherwise wait here until the next one.
    if (reachedLevelTwo())
        levelTwo();
    else
        observe(Event::UserGainedLevel, &OnboardingManager::levelTwo);
}

void OnboardingManager::workerSelected()
{
    stopObserving(Event::WorkerSelected);
    // Ends the spotlight that thirdMissionGoalStarted put on the worker.
    SpotLight::sharedLight().resetSpot();
    observe(Event::MissionEndDialogueFinished, &OnboardingManager::fourthMissionTriggered);
}

void OnboardingManager::fourthMissionTriggered()
{
    stopObserving(Event::MissionEndDialogueFinished);
    // Level 2 can be reached before this dialogue ends. levelTwo has then already cleaned up, and
    // a pointer scheduled now would have nothing left to remove it.
    if (!reachedLevelTwo())
        schedule(&OnboardingManager::pointAtMissionButton);
}

// Runs every frame until the button shows: a spotlight on a hidden one would leave the player nothing to tap.
void OnboardingManager::pointAtMissionButton()
{
    const auto& button = protagonist->getMissionButton();
    if (!button->isShowing())
        return;
    // Stops the polling once the button is there, so the pan and the hint happen once.
    unschedule(&OnboardingManager::pointAtMissionButton);

    regionOnScreen().panToGameObject(protagonist);
    SpotLight::sharedLight().showSpotOnObject(button);
    // Stays off until levelTwo turns it on again.
    setProtagonistInteractive(false);
    protagonist->stopMoving();
    HintsLayer::sharedLayer().showNodePointer(protagonist, button->getPosition() + Point{0, 50}, 90,
                                              "Tap on the Mission icon to start a new mission!");
}

void OnboardingManager::stopPointingAtMissionButton()
{
    unschedule(&OnboardingManager::pointAtMissionButton);
    // The spotlight and the pointer are shared by the whole game, so each is reset only if it
    // still points at what pointAtMissionButton chose.
    if (SpotLight::sharedLight().getSpotNode() == protagonist->getMissionButton())
        SpotLight::sharedLight().resetSpot();
    if (HintsLayer::sharedLayer().getWorldNode() == protagonist)
        HintsLayer::sharedLayer().resetPointer();
}

void OnboardingManager::levelTwo()
{
    stopObserving(Event::UserGainedLevel);
    // Covers both cases: the polling may still be waiting for the button, or the hint may already
    // be up.
    stopPointingAtMissionButton();
    GameState::sharedState().save();
    // Ends the pause that began in dropFirstWorker.
    WorkerFactory::defaultFactory().resumeSpawn();
    setProtagonistInteractive(true);
    protagonist->reachedDestination();
    // A mission that was triggered meanwhile has not shown its button.
    if (const auto model = protagonist->getOwnerModel();
        model && model->getTriggeredMission() && !HUD::commonHUD().getCurrentDialog())
        protagonist->showMissionButton();
}

} // namespace aror
