/*
 * Runs an objective from tracking to completion, or to the end of its time. track() subscribes to
 * the action, marks the story's job and starts the clock, and updateProgress then counts up to the
 * target. Reaching the target and running out of time both go through untrack, which undoes what
 * track set up.
 */
#include "missions/Objective.h"

#include "characters/ListActionManager.h"
#include "core/User.h"
#include "core/Wallet.h"
#include "missions/ActionTypes.h"
#include "missions/Whereabouts.h"
#include "platform/QVAnalytics.h"
#include "ui/HUD.h"

// An objective's course. Which actions count is in ObjectiveChecks.cpp, and its picture in ObjectiveThumbnail.cpp.

namespace aror {

void Objective::init(const Value& definition)
{
    data = definition;
    storyBased = data["story_based"].toBool();
    if (!validAction(getActionType()))
        logWarning("Objective: Action type \"{}\" not valid", getActionType());
}

bool Objective::validAction(std::string_view name)
{
    return std::ranges::find(kActionTypes, name) != kActionTypes.end();
}

void Objective::load(const Value& saved)
{
    progress = saved["progress"].toInt();
    currentTime = static_cast<float>(saved["time"].toInt());
    isCompleted = saved["completed"].toBool();
    storyBased = saved["storybased"].toBool();
    progressData = saved["data"].isDictionary() ? saved["data"] : Value::dictionary();
    // Tracking resumes last, because track turns away a completed objective and uses the story
    // flag restored above.
    if (saved["tracking"].toBool())
        track();
}

void Objective::track()
{
    if (isTracking || isCompleted)
        return;
    observeAction();
    markStoryAction(true);
    // A duration below 10 seconds leaves the objective without a clock.
    if (isTimeBased())
        schedule(&Objective::tick, 0.5);
    // Set before the precondition, which can complete the objective and untrack it; set
    // afterwards, the flag would stay on for a finished objective.
    isTracking = true;
    checkPrecondition();
}

void Objective::untrack()
{
    stopObservingAll();
    markStoryAction(false);
    if (isTimeBased()) {
        unschedule(&Objective::tick);
        currentTime = 0;
    }
    isTracking = false;
}

// The owner's list of jobs sets apart the one that the story asks for.
void Objective::markStoryAction(bool triggered) const
{
    if (!storyBased || getActionType() != Event::DoAction)
        return;
    if (const auto action = ListActionManager::sharedManager().actionForKey(data["oname"].text()))
        action->setTriggered(triggered);
}

// A building that stands already can't be built again.
void Objective::checkPrecondition()
{
    if (getActionType() == Event::BuildBuilding && isConstructed(data["oname"].text()))
        buildingBuilt(*findBuilding(data["oname"].text()));
}

void Objective::updateForInterval(double seconds)
{
    if (isTracking)
        currentTime += static_cast<float>(seconds);
}

void Objective::tick(float dt)
{
    currentTime += dt;
    if (currentTime < getTotalTime())
        return;
    // The counted values go along with the count, or a value seen in this attempt could not count
    // in the next.
    progress = 0;
    progressData = Value::dictionary();
    untrack();
}

void Objective::updateProgress()
{
    // The sum is a double, so the largest int does not overflow before the clamp.
    progress = clampToInt(progress + 1.0);
    if (progress < getValueToAchieve())
        return;
    untrack();
    isCompleted = true;
    HUD::commonHUD().refreshObjectives();
    post(Event::ObjectiveComplete, this);
    logEvent("Objective Completed", Value::dictionary({{"name", getTitle()},
                                                       {"wallet", Wallet::sharedWallet().getCoins()},
                                                       {"userXp", User::defaultUser().getExperience()}}));
}

float Objective::getProgressPercent() const
{
    // Three of four gives 0.75, and a count of 0 gives 0 instead of a division by zero.
    return getValueToAchieve() > 0 ? static_cast<float>(progress) / static_cast<float>(getValueToAchieve()) : 0;
}

} // namespace aror
