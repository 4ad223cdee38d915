#pragma once

#include "core/RecordIds.h"
#include "missions/CharacterMissionManager.h"
#include "support/GameTest.h"

namespace aror {

// A small town at level 6, in which the only missions are those that the test defines before it opens the town.
class MissionTest : public GameTest {
protected:
    static constexpr const char* Aror = RecordId::Protagonist;
    static constexpr const char* Mabel = RecordId::FirstTutorialOwner;
    static constexpr const char* Fern = RecordId::SecondTutorialOwner;
    static constexpr const char* Condos = RecordId::FirstResidence;
    static constexpr const char* Bakery = RecordId::FirstBusiness;
    static constexpr const char* Florist = RecordId::SecondBusiness;
    static constexpr const char* Barber = RecordId::RomanticComedyBuildings[1];

    using Fields = std::initializer_list<std::pair<std::string, Value>>;

    // Every goal is worth 50 coins, 2 gems and 10 experience.
    struct Goal {
        std::string key;
        std::string type;
        Value parameters;
    };

    static Value with(Fields fields) { return Value::dictionary(fields); }

    // A core mission of level 6 that Mabel offers and carries, unless `fields` say otherwise.
    void define(const std::string& key, const std::vector<Goal>& goals, Fields fields = {});
    // The same, accepted already in the saved game.
    void defineActive(const std::string& key, const std::vector<Goal>& goals, Fields fields = {});
    void changeSave(std::string_view path, const Value& value) { save = withValueAt(save, path, value); }
    void openTown();

    static CharacterMissionManager& manager() { return CharacterMissionManager::sharedManager(); }
    static std::vector<std::string> pool();
    static Ref<CharacterMission> mission(const std::string& key);
    static Ref<MissionGoal> goal(const std::string& key) { return manager().activeMissionGoalForKey(key); }
    // The keys of the active missions' goals that are in that state.
    static std::vector<std::string> goalsIn(GoalState state);

private:
    Value save = fixture("mission-town.json");
    Value sequence = Value::dictionary();
    Value goalLists = Value::dictionary();
    Value parameterLists = Value::dictionary();
};

} // namespace aror
