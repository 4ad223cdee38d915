/*
 * Drives objectives by posting game events straight to them and checks what they count, pay and
 * save. Objectives are either created and tracked by the test itself, or kept by the shared
 * ObjectivesManager, which fills its current list from its defaults or receives them from a story.
 * An objective has to be tracking before an event is posted for that event to count. The town
 * opens in the fixture's constructor, so the documents and the save are fixed before a test body
 * runs.
 */
#include "buildings/BuildingModel.h"
#include "buildings/ItemManager.h"
#include "buildings/StockableItem.h"
#include "characters/CharacterMasterController.h"
#include "characters/ListActionManager.h"
#include "characters/WorkerModel.h"
#include "core/Events.h"
#include "core/Wallet.h"
#include "missions/ActionTypes.h"
#include "missions/MissionTest.h"
#include "missions/ObjectivesManager.h"
#include "missions/Story.h"
#include "missions/StoryManager.h"
#include "missions/Whereabouts.h"
#include "ui/HUD.h"

#include <gmock/gmock.h>

namespace aror {
namespace {

using testing::ElementsAre;

class ObjectivesTest : public MissionTest {
protected:
    // Nothing has been defined at this point, so the mission documents are empty and no mission
    // adds its own counting or rewards.
    ObjectivesTest() { openTown(); }

    static Value definition(const std::string& key, std::string_view type, Fields fields = {})
    {
        // The fields go in first; the key, the type and the 5 coins then overwrite whatever the
        // caller gave under those names.
        Value entry = with(fields);
        entry.set("uuid", key);
        entry.set("otype", type);
        entry.set("reward_coins", 5);
        return entry;
    }

    static Ref<Objective> tracked(std::string_view type, Fields fields)
    {
        // The caller has to keep the returned reference for as long as it wants to question the
        // objective. They all share the key "task", which does no harm because none of them enters
        // the manager's lists.
        auto objective = Objective::create(definition("task", type, fields));
        objective->track();
        return objective;
    }

    // Posts just the event, with the item as its subject; no shop has to stock anything first.
    static void stock(const char* item) { post(Event::StockItem, ItemManager::sharedManager().itemForKey(item).get()); }
    static ObjectivesManager& objectives() { return ObjectivesManager::sharedManager(); }

    static std::vector<std::string> current()
    {
        std::vector<std::string> keys;
        for (const auto& objective : objectives().getCurrentObjectives())
            keys.push_back(objective->getKey());
        return keys;
    }
};

// Each row pairs a value that lets the action count with one that does not, for the same
// parameter. "bag" against "baguette" and "30" against "3" show that a value has to match as a
// whole, not as a part of the other. The condos pass both as "Residence" and as "Unlisted".
TEST_F(ObjectivesTest, CountsOnlyTheActionsThatItsParametersAllow)
{
    Object* condos = findBuilding(Condos).get();
    Object* bakery = findBuilding(Bakery).get();
    Object* baguette = ItemManager::sharedManager().itemForKey("baguette").get();
    Object* dance = ListActionManager::sharedManager().actionForKey("fern-dance").get();
    Object* annabel = CharacterMasterController::sharedController().getWorkerForKey("1").get();
    const struct {
        std::string_view action;
        Object* subject;
        const char* parameter;
        const char* passing;
        const char* failing;
    } cases[] = {
        {Event::BuildBuilding, condos, "type", "Residence", "Commercial"},
        {Event::BuildBuilding, condos, "type", "Unlisted", "Food"},
        {Event::BuildBuilding, bakery, "type", "Food", "Residence"},
        {Event::BuildBuilding, bakery, "region", RecordId::City, "forest"},
        {Event::SellItem, baguette, "buildingType", "Food", "Service"},
        {Event::SellItem, baguette, "building", Bakery, Florist},
        {Event::StockItem, baguette, "oname", "baguette", "bag"},
        {Event::DoAction, dance, "action_type", "individual", "go_to_building"},
        {Event::DoAction, dance, "character", Fern, Mabel},
        {Event::HireWorker, annabel, "buildingtype", "Food", "Business"},
        {Event::FireWorker, annabel, "gender", "female", "male"},
        {Event::RentWorker, annabel, "building", Condos, Bakery},
        {Event::EvictWorker, annabel, "dreamjob", "true", "false"},
        {Event::EvictWorker, annabel, "skill", "3", "30"},
    };
    for (const auto& each : cases) {
        // Both objectives are tracking before the one post below, so the same event decides both.
        // None gives a count, so a single action that fits completes it.
        const auto passing = tracked(each.action, {{each.parameter, each.passing}});
        const auto failing = tracked(each.action, {{each.parameter, each.failing}});
        post(each.action, each.subject);
        EXPECT_TRUE(passing->getIsCompleted()) << each.action << " " << each.passing;
        EXPECT_FALSE(failing->getIsCompleted()) << each.action << " " << each.failing;
    }
    // No event is posted after this one starts tracking: track() itself has to notice the building
    // that stands in the town.
    EXPECT_TRUE(tracked(Event::BuildBuilding, {{"oname", Bakery}})->getIsCompleted()) << "it stands already";
}

// A parameter of "-1" accepts any value, but counts a given value once.
TEST_F(ObjectivesTest, CountsEachDistinctValueOnceAndRemembersNoneOfAFailedAction)
{
    const auto objective = tracked(Event::StockItem, {{"building", "-1"}, {"oname", "-1"}, {"count", 4}});
    for (const char* item : {"baguette", "baguette", "cupcake", "daisies"})
        stock(item);
    // Half of 4 is 2, although four events with three different items went in. The second baguette
    // repeats its item, and a new item does not suffice while the building has to be new as well.
    EXPECT_EQ(objective->getProgressPercent(), 0.5f);

    const auto picky =
        Objective::create(definition("picky", Event::StockItem, {{"region", "-1"}, {"oname", "candle"}}));
    // Loads an objective that was saved while tracking and had already counted the beach, so
    // track() is not called here.
    picky->load(with({{"tracking", "true"}, {"data", with({{"regions", Value::array({"beach"})}})}}));
    // The honey jar passes the open region but fails on its name. Had its region been remembered
    // all the same, a candle from that region would be turned away as a repeat.
    stock("honey-jar");
    stock("candle");
    EXPECT_TRUE(picky->getIsCompleted());
}

TEST_F(ObjectivesTest, ATimedObjectiveStartsOverWhenItsTimeIsUp)
{
    // The two differ by a second in duration, yet 10 sets a limit and 9 does not: after the 11
    // seconds below the second objective still holds its count.
    const auto timed = tracked(Event::StockItem, {{"duration", 10}, {"count", 2}, {"oname", "-1"}});
    const auto untimed = tracked(Event::StockItem, {{"duration", 9}, {"count", 2}});
    stock("baguette");
    game.wait(11);
    EXPECT_FALSE(timed->getIsTracking());
    EXPECT_EQ(timed->getProgress(), 0);

    // Running out stopped the tracking, so it has to be started again by hand. The baguette then
    // counts anew, which shows that the remembered names were dropped along with the progress.
    timed->track();
    stock("baguette");
    EXPECT_EQ(timed->getProgress(), 1);
    // One baguette before the wait and one after it make 2 of 2.
    EXPECT_TRUE(untimed->getIsCompleted());
}

TEST_F(ObjectivesTest, EveryKindHasAPictureButThoseThatNameNothing)
{
    // The action types whose picture comes from the thing they name, each with a key that exists.
    // Types outside this table have a picture of their own and need no name.
    const Value subjects = with({{"build-building", Bakery},
                                 {"stock-item", "baguette"},
                                 {"sell-item", "baguette"},
                                 {"do-action", "fern-dance"}});
    for (const std::string_view type : kActionTypes) {
        EXPECT_TRUE(Objective::create(definition("task", type, {{"oname", subjects[type]}}))->getThumbnail()) << type;
        // Without a name the picture has to be missing for exactly the types in the table, so the
        // two sides are compared rather than checked one by one.
        EXPECT_EQ(!Objective::create(definition("task", type, {{"oname", "-1"}}))->getThumbnail(), subjects.has(type));
    }
    const auto regional = Objective::create(definition("task", Event::StockItem, {{"region", "forest"}}));
    EXPECT_EQ(as<Sprite>(regional->getThumbnail())->getPicture(), "ui-region-icon-forest.png");
    // A picture that was asked for but not found would be listed here, even where a thumbnail
    // object was still made.
    EXPECT_TRUE(assets().getMissing().empty());
}

TEST_F(ObjectivesTest, KeepsThreeCurrentAndPaysOnlyForACompletedOneOfThem)
{
    // The manager takes from the back of this list: of the five, baguette, daisies and cupcake
    // become current, while bonsai and roses wait.
    for (const char* item : {"roses", "bonsai", "cupcake", "daisies", "baguette"})
        objectives().getDefaultObjectives().push_back(definition(item, Event::StockItem, {{"oname", item}}));
    objectives().fillObjectives();
    ASSERT_THAT(current(), ElementsAre("baguette", "daisies", "cupcake"));
    // Holds its own reference, because the objective leaves the current list once it is collected
    // and is passed in again after that.
    const auto daisies = objectives().getCurrentObjectives()[1];

    // Not completed yet, so this call must neither pay nor remove it.
    objectives().collectObjective(daisies);
    stock("daisies");
    EXPECT_EQ(objectives().getCompletedObjectives(), 1);
    objectives().collectObjective(daisies);
    // The second collection must change nothing: the wallet goes from 1000 to 1005, not to 1010.
    objectives().collectObjective(daisies);
    EXPECT_EQ(Wallet::sharedWallet().getCoins(), 1005);
    // The others move up and the next default, bonsai, joins at the end, already tracking as the
    // save below shows.
    EXPECT_THAT(current(), ElementsAre("baguette", "cupcake", "bonsai"));
    EXPECT_TRUE(play(R"(away 1s
                        expect-saved objectives.collected.0 daisies
                        expect-saved objectives.current.bonsai.tracking true)"));
}

TEST_F(ObjectivesTest, AStoryPlaysItsScenesFromTheGreatestNumberDown)
{
    EXPECT_FALSE(StoryManager::sharedManager().getActiveStories().get(Story::RomanticComedy)->canActivate());
    // Scenes name their objectives by key, so both have to be known to the manager before the
    // story starts.
    objectives().getAllObjectives().set("dance", definition("dance", Event::DoAction, {{"oname", "fern-dance"}}));
    objectives().getAllObjectives().set("bread", definition("bread", Event::StockItem));
    // The scenes are given lowest first, so playing 10 before 2 cannot come from their order in
    // the list. As text "10" would sort before "2", so the names have to be compared as numbers.
    const auto story = Story::create({with({{"name", 2}, {"objective", "bread"}, {"initial_delay", 600}}),
                                      with({{"name", 10},
                                            {"objective", "dance"},
                                            {"initial_delay", 2.5},
                                            {"trigger_character", Mabel},
                                            {"dialog_sequence", "romance-roses"}})});
    story->activate();

    // The delay of 2.5 seconds keeps the button away at first; after 3 seconds it is there to be
    // tapped.
    ASSERT_TRUE(play(R"(expect-no picture:ui-hud-list-action-button.png
                        wait 3s
                        scroll-to object:0cac0b
                        tap picture:ui-hud-list-action-button.png)"));
    EXPECT_TRUE(current().empty()) << "the dialogue comes first";
    // Taps through the dialogue until the objective arrives. The bound of 20 makes a dialogue that
    // never ends fail the check below instead of hanging the test.
    for (int taps = 0; taps < 20 && current().empty(); ++taps)
        game.hold(screenCentre(), 1);
    const auto dance = ListActionManager::sharedManager().actionForKey("fern-dance");
    // The action is marked as triggered while its objective waits for it, and doing it clears the
    // mark.
    EXPECT_TRUE(dance->getTriggered());
    post(Event::DoAction, dance.get());
    EXPECT_FALSE(dance->getTriggered());

    // The second scene's delay passes while the player is away, and its objective waits behind the first.
    story->updateForInterval(700);
    EXPECT_THAT(current(), ElementsAre("dance"));
    EXPECT_TRUE(objectives().storyObjectiveExists("bread"));
    // Collecting the dance lets the waiting objective become current. It names no item, so any
    // stocking completes it, and with no scene left the story finishes.
    objectives().collectObjective(objectives().getCurrentObjectives().front());
    stock("baguette");
    EXPECT_EQ(story->getState(), StoryState::Finished);
    // Objectives of a story do not enter the list of collected ones.
    EXPECT_TRUE(objectives().getCollectedObjectives().empty());
}

} // namespace
} // namespace aror
