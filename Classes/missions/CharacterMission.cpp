/*
 * Carries one mission through its states, from the pool to the closing dialogue. init() builds the
 * goals and both dialogues from the configuration, and load() restores saved progress and hands a
 * mission under way back to its subject. trigger() gives the offer to the initiator, and
 * activate() sets the pending goals listening. goalCollected() waits for the last reward, then
 * finishes the mission, unlocks its actions and opens the popup that leads to the closing
 * dialogue. Several of these steps are announced through posted events.
 */
#include "missions/CharacterMission.h"

#include "characters/CharacterMasterController.h"
#include "characters/ListActionManager.h"
#include "characters/OwnerModel.h"
#include "core/Events.h"
#include "missions/CharacterActionMission.h"
#include "missions/CharacterMissionManager.h"
#include "missions/DialogueManager.h"
#include "ui/CharacterDialogOverlay.h"
#include "ui/HUD.h"
#include "ui/Prompts.h"
#include "ui/RewardPopup.h"

namespace aror {
namespace {

Ref<OwnerModel> findOwner(const std::string& key)
{
    return CharacterMasterController::sharedController().getOwnerForKey(key);
}

// A mission that was on offer is offered again from the pool.
MissionState restoredState(const Value& saved)
{
    // Saved values 2 and 3 are kept, while 1 (Triggered) and 4 (Finished) both come back as 0, so
    // an interrupted offer has to pass canTrigger() again.
    const auto state = static_cast<MissionState>(saved["state"].toInt());
    return state == MissionState::Active || state == MissionState::GoalsCollected ? state : MissionState::Pooled;
}

} // namespace

void CharacterMission::init(const Value& configuration)
{
    info = configuration;
    const DialogueManager& dialogues = DialogueManager::sharedManager();
    startDialogue = dialogues.getDialogueSequenceForKey(info["dialogue"].text(), "start");
    endDialogue = dialogues.getDialogueSequenceForKey(info["dialogue"].text(), "end");

    // A definition for which create() returns null is skipped. The goals keep the order of the
    // document, which getFirstUnstartedGoal() depends on.
    for (const Value& definition : info["goals"].elements())
        if (auto goal = MissionGoal::create(definition, refTo(this)))
            goals.push_back(std::move(goal));
}

void CharacterMission::load(const Value& saved)
{
    state = restoredState(saved);
    // The goals are loaded before the subject receives the mission, so it never sees goals without
    // their saved progress.
    for (const auto& goal : goals)
        goal->load(saved["goals"][goal->getKey()]);

    const auto subject = findOwner(getSubjectKey());
    if (subject && state == MissionState::Active)
        subject->acceptMission(refTo(this));
    else if (subject && state == MissionState::GoalsCollected)
        subject->completedMission(refTo(this));
}

void CharacterMission::updateForInterval(std::int64_t seconds)
{
    for (const auto& goal : goals)
        goal->updateForInterval(seconds);
}

// Beginning

bool CharacterMission::canTrigger() const
{
    const auto initiator = findOwner(getInitiatorKey());
    const auto subject = findOwner(getSubjectKey());
    if (!initiator || !subject || initiator->getController() != subject->getController())
        return false;
    // An owner carries one mission at a time, so nobody else may be offering one for the same subject.
    return initiator->canTriggerMission() && subject->canAcceptMission() &&
           !CharacterMissionManager::sharedManager().hasTriggeredMissionFor(getSubjectKey());
}

void CharacterMission::trigger()
{
    // The state changes first, because hasTriggeredMissionFor() and the region look-ups behind the
    // HUD go by it.
    state = MissionState::Triggered;
    if (const auto initiator = findOwner(getInitiatorKey()))
        initiator->triggerMission(refTo(this));
    HUD::commonHUD().refreshMissions();
    post(Event::MissionTriggered, this);
}

void CharacterMission::startDialogueFinished()
{
    post(Event::MissionStartDialogueFinished, this);
}

void CharacterMission::activate()
{
    state = MissionState::Active;
    // Action goals are left out here because they begin to listen only when started.
    for (const auto& goal : goals)
        if (goal->isPending() && !as<CharacterActionMission>(goal))
            goal->track();
}

Ref<MissionGoal> CharacterMission::getFirstUnstartedGoal() const
{
    const auto goal = std::ranges::find(goals, GoalState::NotMet, &MissionGoal::getState);
    return goal == goals.end() ? nullptr : *goal;
}

// Ending

// Whether the goal is one of this mission's, and none is left to collect.
bool CharacterMission::endsWith(const MissionGoal& goal) const
{
    // The goal's own state counts too, so it must already be Collected when goalCollected() is
    // called. With three goals, the first two collections fail this test and the third passes.
    return goal.getParentMission().get() == this &&
           std::ranges::all_of(goals, [](const auto& each) { return each->getState() == GoalState::Collected; });
}

void CharacterMission::goalCompleted(const MissionGoal& goal)
{
    if (endsWith(goal))
        state = MissionState::GoalsCollected;
}

void CharacterMission::goalCollected(const MissionGoal& goal)
{
    if (!endsWith(goal))
        return;
    finish();
    unlockActions();

    HUD& hud = HUD::commonHUD();
    // Overlays are closed before the popup is queued, otherwise it would be closed along with
    // them.
    hud.closeAllOverlays();
    const auto popup = RewardPopup::create(refTo(this));
    // By now nobody else holds the mission.
    popup->setOnClose([mission = refTo(this)] { mission->showEndDialogue(); });
    hud.overlayNeedsDisplay(popup);
}

// A job that was done for a mission can be done for its own sake from then on.
void CharacterMission::unlockActions() const
{
    for (const auto& goal : goals) {
        // Goals of other kinds give null here and are passed over, as are actions that are already
        // unlocked.
        const auto actionGoal = as<CharacterActionMission>(goal);
        const auto action = actionGoal ? actionGoal->getListAction() : nullptr;
        if (action && action->getLocked())
            ListActionManager::sharedManager().unlockAction(action->getKey());
    }
}

void CharacterMission::finish()
{
    // The subject and the manager both drop their references below, so this one keeps the mission
    // alive until the event has been posted.
    const auto keepAlive = refTo(this);
    state = MissionState::Finished;
    if (const auto subject = findOwner(getSubjectKey()))
        subject->removeMission(keepAlive);
    post(Event::MissionFinished, this);
}

void CharacterMission::showMissionFinishedPopup()
{
    showAlert(fmt::format("Mission Complete: {}", getTitle()), "Cool",
              [mission = refTo(this)] { mission->showEndDialogue(); });
}

void CharacterMission::showEndDialogue()
{
    // Without closing lines nothing is shown, and MissionEndDialogueFinished is not posted from
    // here.
    if (!endDialogue)
        return;
    const auto dialog = CharacterDialogOverlay::create(endDialogue);
    dialog->setPlaySound(false);
    dialog->setOnEnd([mission = refTo(this)] { mission->endDialogueFinished(); });
    HUD::commonHUD().showDialog(dialog);
}

void CharacterMission::endDialogueFinished()
{
    post(Event::MissionEndDialogueFinished, this);
}

} // namespace aror
