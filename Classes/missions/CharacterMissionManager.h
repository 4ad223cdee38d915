#pragma once

#include "missions/CharacterMission.h"

#include <deque>

namespace aror {

class Region;

// Owns the missions in play. Each level adds its missions to a pool; those whose prerequisite has been collected join a
// queue, and are triggered in turn as soon as their characters are free.
class CharacterMissionManager : public Object {
public:
    using Missions = std::vector<Ref<CharacterMission>>;

    static CharacterMissionManager& sharedManager();
    void init();
    // From the saved game's "missions".
    void load(const Value& section);
    void updateForInterval(std::int64_t seconds);

    void fillLevelMissions();
    // Drops the missions that have not been triggered, but for the core ones.
    void cleanupLevelMissions();
    void checkForNewMissions();
    bool missionDoable(const CharacterMission& mission) const;
    // Both try the head of the queue. One that can't trigger goes to the back with the first, and waits for the next
    // scan with the second.
    void tryTriggeringNextMission();
    void autoTriggerNextMission();

    // Null unless the goal belongs to an active mission.
    Ref<MissionGoal> activeMissionGoalForKey(std::string_view goalKey) const;
    // The active, and the triggered, missions whose subject is in that region.
    Missions activeMissionsForRegion(const Region* region) const;
    Missions inactiveMissionsForRegion(const Region* region) const;
    Ref<CharacterMission> currentMissionForCharacter(const std::string& subjectKey) const;
    bool hasTriggeredMissionFor(const std::string& subjectKey) const;
    // Scrolls to the owners who have a mission to offer, a different one each time.
    void showUntriggeredMissions(Region* region);

    void setNotifications() const;
    static void receivedNotificationWithData(const Value& data);

    const Dictionary<Value>& getAllMissions() const { return allMissions; }
    const Missions& getCurrentMissionsPool() const { return currentMissionsPool; }
    // Only the keys matter.
    const Dictionary<bool>& getCollectedMissions() const { return collectedMissions; }
    int getMissionsLevel() const { return missionsLevel; }

private:
    void restore(const Value& section);
    void tick();
    void userLeveledUp();
    void missionFinished(CharacterMission& mission);
    // Null when the mission is pooled or collected already, or has no goals.
    Ref<CharacterMission> poolMission(const Value& configuration);
    void poolCoreMissionsAbove(int formerLevel);
    bool triggerIfFree(const Ref<CharacterMission>& mission);
    Ref<CharacterMission> takeQueued();
    Missions missionsInRegion(const Region* region, MissionState state) const;

    // The configurations, in ascending order of id.
    Dictionary<Value> allMissions;
    Missions currentMissionsPool;
    Dictionary<bool> collectedMissions;
    std::deque<Ref<CharacterMission>> triggerQueue;
    int missionsLevel = 1;
    // The seconds until the next attempt to trigger, and until the next scan of the pool.
    int triggerDelay = 0;
    int delay = 0;
    std::size_t untriggeredIndex = 0;
};

} // namespace aror
