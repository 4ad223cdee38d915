/*
 * Tests the list of objectives and the popup that hands out a single reward. Each objective is
 * added to the manager's defaults after the launch and becomes current when the manager fills its
 * list; progress is then reported by hand. The open list follows such changes when the overlays
 * are refreshed. Each reward is 100 coins on top of 1000, so 1100 means paid once.
 */
#include "panels/characters/TownsfolkTest.h"

#include "missions/ObjectivesManager.h"
#include "panels/characters/ObjectiveRewardPopup.h"
#include "panels/characters/ObjectivesCell.h"
#include "panels/characters/ObjectivesPopup.h"

namespace aror {

namespace {

class ObjectivePanels : public TownsfolkTest {
protected:
    static ObjectivesManager& manager() { return ObjectivesManager::sharedManager(); }

    static Value definition(const char* key, int count, int duration = 0)
    {
        // Key and name are the same, so a row can be found on the screen by the key.
        return Value::dictionary({{"uuid", key},
                                  {"name", key},
                                  {"otype", "earn-coins"},
                                  {"count", count},
                                  {"duration", duration},
                                  {"reward_coins", 100}});
    }

    Ref<Objective> launchWith(const Value& objective)
    {
        launchTown();
        manager().getDefaultObjectives().push_back(objective);
        manager().fillObjectives();
        // The new objective is expected in first place; at() throws if the list was not filled.
        return manager().getCurrentObjectives().at(0);
    }
};

TEST_F(ObjectivePanels, ARowCountsAndCollectsAndAnEmptyListCloses)
{
    const auto objective = launchWith(definition("Thrift", 2));
    objective->updateProgress();
    open(ObjectivesPopup::create());
    EXPECT_TRUE(shows("(1 / 2)") && !shows("Collect"));

    objective->updateProgress();
    hud().refreshOverlays();
    tapText("Collect");
    EXPECT_EQ(coins(), 1100);
    // The collected objective was the last one, and the popup closes when a refresh finds nothing
    // to list.
    hud().refreshOverlays();
    game.wait(0.4);
    EXPECT_EQ(openPopups(), 0);
}

TEST_F(ObjectivePanels, ATimedObjectiveCountsDownFailsAndCanStartAgain)
{
    launchWith(definition("Hurry", 1, 12));
    open(ObjectivesPopup::create());
    // The limits are upper bounds for each wait. After the 12 seconds run out the row shows
    // "Failed" without a button for a while, and then offers "Start" again.
    EXPECT_TRUE(play(R"(
        tap "Start"
        expect-no "Start"
        wait-for "5s" 8s
        wait-for "Failed" 7s
        expect-no "Start"
        wait-for "Start" 3.2s
    )"));
}

TEST_F(ObjectivePanels, AStoryObjectiveCollectsItselfButNotItsRowsNextObjective)
{
    const auto ordinary = launchWith(definition("Ordinary", 1));
    manager().getAllObjectives().set("Story", definition("Story", 1));
    manager().addStoryObjective("Story");
    // The story objective is placed ahead of the ordinary one, which moves down.
    const auto story = manager().getCurrentObjectives().at(0);
    ASSERT_TRUE(story->getStoryBased());
    story->updateProgress();
    ordinary->updateProgress();
    hud().closeAllOverlays();

    open(ObjectivesPopup::create());
    // The row is given another completed objective before it has collected its own. The pending
    // collection must not pay for the newcomer, so the coins are still 1000 after three seconds.
    findTarget("\"Story\"")->node->findAncestor<ObjectivesCell>()->setObjective(ordinary);
    game.wait(3);
    EXPECT_EQ(coins(), 1000);

    // The refresh gives the story its row back, and it collects itself within 2.1 seconds. The
    // ordinary objective is complete as well, but waits for its button.
    hud().refreshOverlays();
    game.wait(2.1);
    EXPECT_EQ(coins(), 1100);
    EXPECT_TRUE(shows("Ordinary") && !shows("Story"));
}

TEST_F(ObjectivePanels, RewardPopupCollectsOnlyByItsButton)
{
    const auto objective = launchWith(definition("Thrift", 1));
    objective->updateProgress();
    open(ObjectiveRewardPopup::create(objective));
    tap("control:cid-rewardpopup-close");
    // The cross closes the popup without paying, and the objective stays collectable, so a second
    // popup for it can still pay.
    EXPECT_EQ(coins(), 1000);

    open(ObjectiveRewardPopup::create(objective));
    tap("control:cid-rewardpopup-cool");
    EXPECT_EQ(coins(), 1100);
    EXPECT_EQ(openPopups(), 0);
}

} // namespace

} // namespace aror
