/*
 * Checks the goals that send a character off on an action: which message a refused start shows,
 * and how saved goals find their state again. Each test writes its actions and its save first and
 * opens the town afterwards. It then starts goals and reads their states back, grouped by state.
 */
#include "characters/ListActionManager.h"
#include "missions/MissionTest.h"
#include "ui/HUD.h"

#include <gmock/gmock.h>

namespace aror {
namespace {

using testing::ElementsAre;

class CharacterActionMissionTest : public MissionTest {
protected:
    // A goal for the action of the same key.
    static Goal job(const std::string& key) { return {key, "do-action", with({{"oname", key}})}; }

    // Writes an action of 60 seconds into the listactions document and returns the goal for it.
    // The name of the target field decides whether the performer talks to a character or goes to a
    // building.
    Goal inventJob(const std::string& key, const char* performer, const char* targetField, const char* target)
    {
        const bool talks = std::string_view(targetField) == "target_character";
        changeDocument("listactions", "data." + key,
                       with({{"action_type", talks ? "talk_to_character" : "go_to_building"},
                             {"trigger_character", performer},
                             {targetField, target},
                             {"duration", 60}}));
        return job(key);
    }

    static Value running(const char* action, const char* performer, int secondsLeft)
    {
        return with({{"id", action}, {"character", performer}, {"time", secondsLeft}});
    }
};

TEST_F(CharacterActionMissionTest, SaysWhatStandsInTheWay)
{
    defineActive("errands", {job("mabel-gossip"), job("greta-rehearse"), job("aror-haircut"),
                             inventJob("to-gossip", Aror, "target_character", Mabel),
                             inventJob("to-forest-owner", Aror, "target_character", "bea"),
                             inventJob("to-forest-shop", Aror, "target_building", "honey")});
    // The barber's is still a building site with 500 seconds to go, which is why aror-haircut is
    // refused.
    changeSave("regions.0b5cc5.buildings.9", with({{"id", Barber}, {"state", 1}, {"statetime", 500}}));
    openTown();
    // This one start succeeds and keeps Mabel and Fern busy, which the first and fourth refusals
    // rely on.
    goal("mabel-gossip")->start();

    const std::pair<const char*, const char*> refusals[] = {
        {"mabel-gossip", "Mabel is busy"},
        {"greta-rehearse", "Character doesn't exist yet!"},
        {"aror-haircut", "Shear Luck is not ready yet!"},
        {"to-gossip", "Mabel is busy talking with Fern"},
        {"to-forest-owner", "Character doesn't exist yet!"},
        {"to-forest-shop", "Building doesn't exist yet!"},
    };
    for (const auto& [key, message] : refusals) {
        goal(key)->start();
        game.wait(0.5);
        EXPECT_THAT(visibleTexts(), testing::Contains(message)) << key;
        // Clears the message, so that the next check can't find an old one.
        HUD::commonHUD().closeAllOverlays();
    }
    game.wait(30);
    // A refused start is not queued: half a minute later none of the others has begun.
    EXPECT_THAT(goalsIn(GoalState::Running), ElementsAre("mabel-gossip"));
}

TEST_F(CharacterActionMissionTest, TakesItsRestoredStateFromTheOwnerAndUnlocksTheJobAtTheEnd)
{
    defineActive("jobs", {job("fern-dance"), job("aror-campaign"), job("bea-waggle"), job("kai-nap")});
    changeSave("missions.current.jobs.goals", with({{"fern-dance", with({{"state", 0}})},
                                                    {"aror-campaign", with({{"state", 1}})},
                                                    {"bea-waggle", with({{"state", 1}})},
                                                    {"kai-nap", with({{"state", 3}})}}));
    changeSave("regions.0b5cc5.listactions", Value::array({running("fern-dance", Fern, 20)}));
    changeSave("regions.forest.listactions", Value::array({running("bea-waggle", "bea", 0)}));
    openTown();
    game.wait(1);
    // The region's list of running actions outweighs the state saved with the goal. fern-dance was
    // saved as 0 but has 20 seconds left, so it runs. aror-campaign was saved as 1 but has no
    // action, so it falls back. bea-waggle has 0 seconds left, so it is met.
    EXPECT_THAT(goalsIn(GoalState::Running), ElementsAre("fern-dance"));
    EXPECT_THAT(goalsIn(GoalState::NotMet), ElementsAre("aror-campaign"));
    EXPECT_THAT(goalsIn(GoalState::Met), ElementsAre("bea-waggle"));

    goal("aror-campaign")->start();
    game.away(60);
    game.wait(1);
    EXPECT_TRUE(ListActionManager::sharedManager().getUnlockedActions().empty());
    for (const char* key : {"fern-dance", "aror-campaign", "bea-waggle"})
        EXPECT_TRUE(goal(key)->collectAtOnce()) << key;
    // Four actions are unlocked although three goals are collected here, as kai-nap came out of
    // the save in state 3.
    EXPECT_EQ(ListActionManager::sharedManager().getUnlockedActions().size(), 4);
}

} // namespace
} // namespace aror
