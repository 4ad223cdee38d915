/*
 * Decides which missions are in play and when each is offered. init() joins the mission and goal
 * documents into configurations, from which poolMission() makes the missions for the player's
 * level. A one-second tick scans the pool for missions whose prerequisite is met, queues them, and
 * tries the head of the queue until its characters are free. A finished mission comes back through
 * an event: its key is recorded, it leaves the pool, and a new scan picks up those that waited for
 * it. The pool is the list that the look-ups search, so a mission must be in it before it is
 * triggered.
 */
#include "missions/CharacterMissionManager.h"

#include "characters/CharacterController.h"
#include "characters/CharacterMasterController.h"
#include "core/Events.h"
#include "core/TouchDBHelper.h"
#include "core/User.h"
#include "map/Region.h"
#include "missions/Whereabouts.h"
#include "platform/QVAnalytics.h"
#include "ui/HUD.h"

#include <utility>

namespace aror {
namespace {

// In seconds, which are the manager's ticks.
constexpr int ScanInterval = 5;
constexpr int RetryInterval = 2;

// Missions are matched by key, not by reference, so two objects made from one configuration count
// as the same mission.
bool holdsMission(const auto& missions, const std::string& key)
{
    return std::ranges::find(missions, key, &CharacterMission::getKey) != missions.end();
}

} // namespace

CharacterMissionManager& CharacterMissionManager::sharedManager()
{
    return singleton<CharacterMissionManager>();
}

void CharacterMissionManager::init()
{
    const Value sequence = TouchDBHelper::sharedHelper().getDictionaryForKey("missionsequence")["data"];
    const Value goals = TouchDBHelper::sharedHelper().getDictionaryForKey("missiongoals")["data"];
    // The ids are strings and sort as such, so "10" comes before "2". The pool is filled in this
    // order, which also decides who queues first within a level.
    std::vector<std::string> ids = sequence.members().keys();
    std::ranges::sort(ids);
    for (const std::string& id : ids) {
        Value configuration = sequence[id];
        // Goals are joined by document id, but the result is stored under the mission's uuid,
        // which prerequisites and saved games refer to. A mission without an entry here gets no
        // goals, and poolMission() turns it away.
        if (goals.has(id))
            configuration.set("goals", goals[id]);
        allMissions.set(configuration["uuid"].text(), configuration);
    }

    schedule(&CharacterMissionManager::tick, 1.0);
    observe(Event::MissionFinished, &CharacterMissionManager::missionFinished);
    observe(Event::UserGainedLevel, &CharacterMissionManager::userLeveledUp);
}

void CharacterMissionManager::load(const Value& section)
{
    if (section) {
        restore(section);
        // Lower thresholds in the documents may have raised the player's level since the save.
        if (User::defaultUser().getLevel() > missionsLevel)
            userLeveledUp();
        checkForNewMissions();
    }
    HUD::commonHUD().refreshMissions();
}

void CharacterMissionManager::restore(const Value& section)
{
    currentMissionsPool.clear();
    triggerQueue.clear();
    missionsLevel = section["missionsLevel"].toInt();
    // The collected keys are read before the current missions, since poolMission() uses them to
    // refuse a mission that is already done. A saved key that is no longer in the documents is
    // ignored.
    for (const Value& key : section["collected"].elements())
        collectedMissions.set(key.text(), true);
    for (const auto& [key, entry] : section["current"].members())
        if (const auto mission = allMissions.contains(key) ? poolMission(allMissions.get(key)) : nullptr)
            mission->load(entry);
}

void CharacterMissionManager::updateForInterval(std::int64_t seconds)
{
    // The loop runs over a copy: an update that leads to a finished mission erases it from the
    // pool, which would invalidate the iteration.
    for (const auto& mission : Missions(currentMissionsPool))
        mission->updateForInterval(seconds);
}

// The pool

Ref<CharacterMission> CharacterMissionManager::poolMission(const Value& configuration)
{
    const std::string& key = configuration["uuid"].text();
    // Callers can offer the same configuration repeatedly, because one that is collected or pooled
    // already is refused here.
    if (collectedMissions.contains(key) || holdsMission(currentMissionsPool, key))
        return nullptr;
    auto mission = CharacterMission::create(configuration);
    if (mission->getGoals().empty()) {
        logWarning("The mission {} has no goals, so it could never be finished", key);
        return nullptr;
    }
    currentMissionsPool.push_back(mission);
    return mission;
}

void CharacterMissionManager::fillLevelMissions()
{
    for (const auto& [key, configuration] : allMissions)
        if (configuration["level"].toInt() == missionsLevel)
            poolMission(configuration);
}

void CharacterMissionManager::cleanupLevelMissions()
{
    std::erase_if(currentMissionsPool, [](const auto& mission) {
        return mission->getState() == MissionState::Pooled && !mission->getIsCore();
    });
}

void CharacterMissionManager::userLeveledUp()
{
    // A leap from level 3 to 6 drops the untriggered missions that are not core, adds the core
    // ones of levels 4 and 5, then all of level 6. Cleaning up has to come first, or it would
    // remove the missions just added.
    const int formerLevel = std::exchange(missionsLevel, User::defaultUser().getLevel());
    if (formerLevel == missionsLevel)
        return;
    cleanupLevelMissions();
    poolCoreMissionsAbove(formerLevel);
    fillLevelMissions();
}

// Later missions depend on those of a level that the player leapt over.
void CharacterMissionManager::poolCoreMissionsAbove(int formerLevel)
{
    const auto levelOf = [](const Value& configuration) { return configuration["level"].toInt(); };
    std::vector<Value> configurations = allMissions.values();
    // The sort is stable, so missions of the same level stay in order of id.
    std::ranges::stable_sort(configurations, {}, levelOf);
    for (const Value& configuration : configurations)
        if (levelOf(configuration) > formerLevel && levelOf(configuration) < missionsLevel &&
            configuration["core"].toBool())
            poolMission(configuration);
}

void CharacterMissionManager::missionFinished(CharacterMission& mission)
{
    // The key is recorded before the scan, because missionDoable() looks for it when it checks the
    // missions that depend on this one.
    collectedMissions.set(mission.getKey(), true);
    std::erase(currentMissionsPool, refTo(&mission));
    checkForNewMissions();
}

// The queue

void CharacterMissionManager::tick()
{
    // The countdown runs only while something is queued. It comes before the scan, so a mission
    // that this tick's scan adds is first tried on the next tick.
    if (!triggerQueue.empty() && --triggerDelay <= 0)
        tryTriggeringNextMission();
    // Starting from 0, the first tick scans at once, and then every fifth one does.
    if (--delay <= 0) {
        delay = ScanInterval;
        checkForNewMissions();
    }
}

void CharacterMissionManager::checkForNewMissions()
{
    // Once triggered, a mission is no longer Pooled, so it can't be queued a second time. Until
    // then the queue is searched for its key.
    for (const auto& mission : currentMissionsPool)
        if (mission->getState() == MissionState::Pooled && !holdsMission(triggerQueue, mission->getKey()) &&
            missionDoable(*mission))
            triggerQueue.push_back(mission);
}

bool CharacterMissionManager::missionDoable(const CharacterMission& mission) const
{
    const std::string& prerequisite = mission.getPrereqMissionKey();
    // A prerequisite that isn't in the documents doesn't block the mission, since it could never
    // be collected.
    if (!prerequisite.empty() && allMissions.contains(prerequisite) && !collectedMissions.contains(prerequisite))
        return false;
    const CharacterMasterController& people = CharacterMasterController::sharedController();
    return people.controllerForCharacterKey(mission.getInitiatorKey()) &&
           people.controllerForCharacterKey(mission.getSubjectKey());
}

void CharacterMissionManager::tryTriggeringNextMission()
{
    const auto mission = takeQueued();
    if (!mission)
        return;
    // After a success the next mission is tried on the following tick. After a failure the mission
    // goes to the back: with A and B queued and A busy, the order becomes B, A, and B gets its
    // turn two ticks later.
    triggerDelay = 0;
    if (!triggerIfFree(mission)) {
        triggerQueue.push_back(mission);
        triggerDelay = RetryInterval;
    }
}

void CharacterMissionManager::autoTriggerNextMission()
{
    // A mission that isn't free is not put back. It is still Pooled, so a later scan finds it
    // again as long as it is in the pool.
    if (const auto mission = takeQueued(); mission && triggerIfFree(mission))
        triggerDelay = RetryInterval;
}

Ref<CharacterMission> CharacterMissionManager::takeQueued()
{
    if (triggerQueue.empty())
        return nullptr;
    auto mission = triggerQueue.front();
    triggerQueue.pop_front();
    return mission;
}

bool CharacterMissionManager::triggerIfFree(const Ref<CharacterMission>& mission)
{
    if (!mission->canTrigger())
        return false;
    // A level-up may have dropped it from the pool while it was queueing.
    if (!holdsMission(currentMissionsPool, mission->getKey()))
        currentMissionsPool.push_back(mission);
    // The mission is in the pool by now, as trigger() refreshes the HUD and posts an event, and
    // whoever looks it up then searches the pool.
    mission->trigger();
    return true;
}

// Look-ups

Ref<MissionGoal> CharacterMissionManager::activeMissionGoalForKey(std::string_view goalKey) const
{
    for (const auto& mission : currentMissionsPool)
        for (const auto& goal : mission->getGoals())
            if (mission->getState() == MissionState::Active && goal->getKey() == goalKey)
                return goal;
    return nullptr;
}

CharacterMissionManager::Missions CharacterMissionManager::missionsInRegion(const Region* region,
                                                                            MissionState state) const
{
    Missions found;
    // A null region matches nothing and gives an empty list.
    for (const auto& mission : currentMissionsPool)
        if (region && mission->getState() == state &&
            region->getCharacterController()->getModels().contains(mission->getSubjectKey()))
            found.push_back(mission);
    return found;
}

CharacterMissionManager::Missions CharacterMissionManager::activeMissionsForRegion(const Region* region) const
{
    return missionsInRegion(region, MissionState::Active);
}

CharacterMissionManager::Missions CharacterMissionManager::inactiveMissionsForRegion(const Region* region) const
{
    return missionsInRegion(region, MissionState::Triggered);
}

Ref<CharacterMission> CharacterMissionManager::currentMissionForCharacter(const std::string& subjectKey) const
{
    // The state isn't checked, so the first mission in the pool with this subject is returned even
    // if it has not been offered yet.
    const auto mission = std::ranges::find(currentMissionsPool, subjectKey, &CharacterMission::getSubjectKey);
    return mission == currentMissionsPool.end() ? nullptr : *mission;
}

bool CharacterMissionManager::hasTriggeredMissionFor(const std::string& subjectKey) const
{
    return std::ranges::any_of(currentMissionsPool, [&](const auto& mission) {
        return mission->getState() == MissionState::Triggered && mission->getSubjectKey() == subjectKey;
    });
}

void CharacterMissionManager::showUntriggeredMissions(Region* region)
{
    // This is empty for a null region as well, so the return below also keeps the region from
    // being dereferenced.
    const Missions offered = inactiveMissionsForRegion(region);
    if (offered.empty())
        return;
    // With three offers the calls go to 0, 1, 2 and 0 again. The remainder keeps the index in
    // range when the number of offers changes between calls.
    const std::string& initiator = offered[untriggeredIndex++ % offered.size()]->getInitiatorKey();
    centreOn(region->getCharacterController()->getViews().get(initiator), *region);
}

// Local notifications

void CharacterMissionManager::setNotifications() const
{
    for (const auto& mission : currentMissionsPool)
        if (mission->getState() == MissionState::Active)
            for (const auto& goal : mission->getGoals())
                goal->setNotification();
}

void CharacterMissionManager::receivedNotificationWithData(const Value& data)
{
    const std::string event = "User Entered Game Through Mission Goal Complete Notification";
    logEvent(event);
    if (data)
        logEvent(fmt::format("{}: {}", event, data["objectid"].text()));
}

} // namespace aror
