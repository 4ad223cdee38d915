/*
 * Checks when missions are offered, which of them wait in the pool, and how dialogues are cut into
 * sequences. Missions and saved states are written before the town opens, then time passes or
 * experience is gained. An offered mission is Triggered and held by its initiator's model. Its
 * goals appear only once the offer is accepted.
 */
#include "characters/CharacterMasterController.h"
#include "characters/ListActionManager.h"
#include "characters/OwnerModel.h"
#include "characters/OwnerView.h"
#include "core/User.h"
#include "missions/DialogueManager.h"
#include "missions/MissionTest.h"

#include <gmock/gmock.h>

namespace aror {
namespace {

using testing::ElementsAre;

class CharacterMissionManagerTest : public MissionTest {
protected:
    // A mission whose one goal, of the same key, is met as soon as it is started.
    void defineEasy(const std::string& key, Fields fields = {})
    {
        define(key, {{key, "build-building", with({{"oname", Bakery}})}}, fields);
    }

    static Ref<OwnerModel> owner(const std::string& key)
    {
        return CharacterMasterController::sharedController().getOwnerForKey(key);
    }

    // Accepts the offer through the initiator's view, then meets and collects the only goal. The
    // goal can be looked up only after startMission, and the handle is kept because the mission is
    // gone once it is collected.
    static void playThrough(const std::string& key)
    {
        owner(mission(key)->getInitiatorKey())->getOwnerView()->startMission();
        const auto only = goal(key);
        only->start();
        only->collectAtOnce();
    }

    static bool isTriggered(const std::string& key) { return mission(key)->getState() == MissionState::Triggered; }
};

TEST_F(CharacterMissionManagerTest, OffersAMissionOnceItsPrerequisiteAndItsCharactersAreThere)
{
    defineEasy("first", {{"prerequsite", "unheard-of"}});
    defineEasy("second", {{"prerequsite", "first"}, {"initiator", Fern}, {"subject", Fern}});
    defineEasy("absent-owner", {{"initiator", "greta"}});
    // Aror is in town but bea belongs to the forest, so the subject alone holds this offer back.
    defineEasy("other-region", {{"initiator", Aror}, {"subject", "bea"}});
    // An offer that was open at the save is made again.
    changeSave("missions.current.first.state", 1);
    openTown();
    game.wait(15);
    EXPECT_EQ(owner(Mabel)->getTriggeredMission(), mission("first"));
    EXPECT_FALSE(isTriggered("second"));
    EXPECT_FALSE(goal("first")) << "not accepted yet";

    playThrough("first");
    // Collecting first fulfils the prerequisite of second, which is then offered within 6 seconds.
    game.wait(6);
    EXPECT_TRUE(isTriggered("second"));
    EXPECT_FALSE(isTriggered("absent-owner"));
    EXPECT_FALSE(isTriggered("other-region"));
    EXPECT_THAT(manager().getCollectedMissions().keys(), ElementsAre("first"));
    EXPECT_FALSE(mission("first"));
}

TEST_F(CharacterMissionManagerTest, OffersOneMissionAtATimeForOneSubject)
{
    defineEasy("by-aror", {{"initiator", Aror}});
    defineEasy("by-fern", {{"initiator", Fern}});
    openTown();
    game.wait(15);
    ASSERT_TRUE(isTriggered("by-aror"));
    // The initiators differ, but neither mission names a subject of its own, so by-fern has to
    // wait until by-aror is played through.
    EXPECT_FALSE(isTriggered("by-fern"));

    playThrough("by-aror");
    game.wait(3);
    EXPECT_TRUE(isTriggered("by-fern"));
}

TEST_F(CharacterMissionManagerTest, ALeapOfTwoLevelsPoolsWhatCanStillMatter)
{
    const char* nobody = "greta";
    // greta is not in town, so a mission of hers can't be offered and stays in the pool.
    defineEasy("6-core", {{"initiator", nobody}});
    defineEasy("6-extra", {{"initiator", nobody}, {"core", 0}});
    defineEasy("7-core", {{"level", 7}});
    defineEasy("7-extra", {{"level", 7}, {"core", 0}});
    defineEasy("8-b", {{"level", 8}, {"core", 0}});
    defineEasy("8-a", {{"level", 8}});
    defineEasy("8-collected", {{"level", 8}});
    defineEasy("8-pooled", {{"level", 8}, {"initiator", nobody}});
    define("8-goalless", {{"odd", "juggle", {}}}, {{"level", 8}});
    changeSave("missions.collected", Value::array({"8-collected"}));
    changeSave("missions.current.8-pooled.state", 0);
    changeSave("missions.current.forgotten.state", 2);
    openTown();

    User::defaultUser().gainXP(1000);
    ASSERT_EQ(User::defaultUser().getLevel(), 8);
    // What was pooled before the leap comes first, then the missions of levels 7 and 8. A mission
    // with core 0 is dropped once its level has passed, as 6-extra and 7-extra are, while 8-b
    // still counts at level 8. The collected mission, the one without goals and the saved key
    // without a definition stay out.
    EXPECT_THAT(pool(), ElementsAre("6-core", "8-pooled", "7-core", "8-a", "8-b"));
    EXPECT_EQ(countInLog("8-goalless has no goals"), 1);
}

TEST_F(CharacterMissionManagerTest, AQueuedMissionThatALevelUpDroppedIsSavedOnceItTriggers)
{
    defineEasy("late", {{"core", 0}});
    // Mabel is busy for 12 seconds, so her mission is still waiting when the level rises at 3
    // seconds.
    changeSave("regions.0b5cc5.listactions",
               Value::array({with({{"id", "mabel-gossip"}, {"character", Mabel}, {"time", 12}})}));
    openTown();
    game.wait(3);
    User::defaultUser().gainXP(400);
    ASSERT_TRUE(pool().empty());

    // The pool is empty by now, yet the mission still triggers when Mabel is free, and it has to
    // be in the save from then on.
    ASSERT_TRUE(game.waitUntil([] { return owner(Mabel)->getTriggeredMission() != nullptr; }));
    EXPECT_TRUE(play("away 1s \n expect-saved missions.current.late.state 1"));
}

TEST_F(CharacterMissionManagerTest, CutsADialogueIntoItsSequences)
{
    const Value first = with({{"dialog", "1"}, {"sequence", "start"}});
    const Value second = with({{"dialog", "2"}, {"sequence", "end"}});
    const Value third = with({{"dialog", "3"}, {"sequence", "start"}});
    changeDocument("dialogs", "data.chat", Value::array({first, second, third}));
    openTown();

    const DialogueManager& dialogues = DialogueManager::sharedManager();
    EXPECT_EQ(dialogues.getDialogueSequenceForKey("chat"), Value::array({first, second, third}));
    // A sequence gathers every line that carries its name, even with another line between them.
    // The name has to match in case, and an unknown name or key gives an empty value.
    EXPECT_EQ(dialogues.getDialogueSequenceForKey("chat", "start"), Value::array({first, third}));
    EXPECT_FALSE(dialogues.getDialogueSequenceForKey("chat", "Start"));
    EXPECT_FALSE(dialogues.getDialogueSequenceForKey("unwritten"));
}

} // namespace
} // namespace aror
