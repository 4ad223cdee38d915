/*
 * Assembles the mission documents and the saved game in memory, then starts a town from them. The
 * define calls fill the sequence, goal, parameter and save values, and openTown hands these over
 * and launches, so a definition added later does not reach the running game. The other methods
 * read the mission manager's current pool and therefore need an open town.
 */
#include "missions/MissionTest.h"

namespace aror {

void MissionTest::define(const std::string& key, const std::vector<Goal>& goals, Fields fields)
{
    // `fields` are set after these defaults, so a caller can replace any of them, the level
    // included.
    Value entry =
        with({{"uuid", key}, {"name", key}, {"level", 6}, {"core", 1}, {"initiator", Mabel}, {"subject", Mabel}});
    for (const auto& [name, value] : fields)
        entry.set(name, value);
    sequence.set(key, entry);

    Value definitions = Value::array();
    for (const Goal& each : goals) {
        definitions.append(with({{"uuid", each.key},
                                 {"type", each.type},
                                 {"description", each.key},
                                 {"notification", each.key + " is done"},
                                 {"rewardCoins", 50},
                                 {"rewardGems", 2},
                                 {"rewardXp", 10}}));
        // The parameters go into a list of one, under the goal's own key; a goal without
        // parameters gets no entry.
        if (each.parameters)
            parameterLists.set(each.key, Value::array({each.parameters}));
    }
    goalLists.set(key, definitions);
    // A mission moved to another level gets no state in the save from here.
    if (entry["level"].toInt() == 6)
        changeSave(fmt::format("missions.current.{}.state", key), 0);
}

void MissionTest::defineActive(const std::string& key, const std::vector<Goal>& goals, Fields fields)
{
    define(key, goals, fields);
    // Comes after define, which has just written 0 at this same path for a level 6 mission.
    changeSave(fmt::format("missions.current.{}.state", key), 2);
}

void MissionTest::openTown()
{
    setDocument("missionsequence", with({{"data", sequence}}));
    setDocument("missiongoals", with({{"data", goalLists}}));
    setDocument("missions", with({{"data", parameterLists}}));
    launch(save);
}

std::vector<std::string> MissionTest::pool()
{
    std::vector<std::string> keys;
    for (const auto& each : manager().getCurrentMissionsPool())
        keys.push_back(each->getKey());
    return keys;
}

Ref<CharacterMission> MissionTest::mission(const std::string& key)
{
    const auto& missions = manager().getCurrentMissionsPool();
    const auto found = std::ranges::find(missions, key, &CharacterMission::getKey);
    // Yields null for a key that is not in the pool, so tests can check absence too.
    return found == missions.end() ? nullptr : *found;
}

std::vector<std::string> MissionTest::goalsIn(GoalState state)
{
    std::vector<std::string> keys;
    for (const auto& each : manager().getCurrentMissionsPool())
        for (const auto& one : each->getGoals())
            if (each->getState() == MissionState::Active && one->getState() == state)
                keys.push_back(one->getKey());
    return keys;
}

} // namespace aror
