#pragma once

#include "Prelude.h"

namespace aror {

class OwnerView;
class WorkerView;

// Runs the first minutes of a new game: a short scene in which the taxi brings the first worker, then the first three
// missions back to back, with a hint wherever a new player needs one. At level 2 it saves the game for the first time
// and hands the map over.
class OnboardingManager : public Object {
public:
    static OnboardingManager& sharedManager();

    void start();
    // -2 before the start; the scene's steps are 0 to 7.
    int getCurrentStepNumber() const { return currentStepNumber; }
    bool getIsFirstMission() const { return isFirstMission; }

private:
    // The scene
    void setStage() const;
    void nextStep();
    void startHammering();
    void moveInTaxi();
    void dropFirstWorker();
    void zazeHey();
    void moveAwayTaxi();
    void walkHardyGoldTowardsWorker();
    void workerFaceHardy();
    void startFirstMission();
    void workerGoToStop();

    // The missions
    void firstMissionFinished();
    void firstMissionDialogueEnded();
    void secondMissionFinished();
    void secondMissionDialogueEnded();
    void thirdMissionGoalStarted();
    void awaitLevelTwo();
    void workerSelected();
    void fourthMissionTriggered();
    void pointAtMissionButton();
    void stopPointingAtMissionButton();
    void levelTwo();

    void setProtagonistInteractive(bool interactive) const;

    Ref<OwnerView> protagonist;
    Ref<WorkerView> worker;
    int currentStepNumber = -2;
    bool isFirstMission = false;
};

} // namespace aror
