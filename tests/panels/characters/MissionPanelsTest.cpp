/*
 * Follows mission goals through the popups that list, pay and lead to them, and the elections
 * through their ticker of votes. Goals are put into the save before the launch, and the running
 * objects are then taken from CharacterMissionManager by key. Payment is checked against the
 * town's 1000 coins and 5 gems, often by asking for it again to see that nothing more is paid. The
 * elections stop the goal's own clock and advance it by hand, so the time reached is exact.
 */
#include "panels/characters/TownsfolkTest.h"

#include "buildings/ItemManager.h"
#include "characters/CharacterView.h"
#include "core/User.h"
#include "core/WorldLayer.h"
#include "map/Region.h"
#include "missions/CharacterMissionManager.h"
#include "missions/ElectionsMission.h"
#include "panels/PanelParts.h"
#include "panels/Staffing.h"
#include "panels/characters/CharacterMissionPopup.h"
#include "panels/characters/ElectionsPopup.h"
#include "panels/characters/MissionCell.h"
#include "panels/characters/SingleMissionPopup.h"

namespace aror {

namespace {

class MissionPanels : public TownsfolkTest {
protected:
    // Looks the goal up among the active missions, so it can be used only after the launch.
    static Ref<MissionGoal> goal(std::string_view key)
    {
        return CharacterMissionManager::sharedManager().activeMissionGoalForKey(key);
    }

    void setGoal(std::string_view mission, std::string_view key, const Value& entry)
    {
        // Replaces the goal's whole entry in the save, hence the state has to be part of every
        // entry passed in.
        changeSave(fmt::format("missions.current.{}.goals.{}", mission, key), entry);
    }

    static Value inState(GoalState state) { return Value::dictionary({{"state", static_cast<int>(state)}}); }
};

TEST_F(MissionPanels, AGoalPaysOnceAndTakesOnlyItsOwnIcon)
{
    // Both rewards wait over Bea.
    changeDocument("missions", "data.m18-hire-worker.0.building", "-1");
    setGoal("m18-honey", "m18-hire-worker", inState(GoalState::Met));
    setGoal("m18-honey", "m18-bea-waggle", inState(GoalState::Met));
    launchTown();
    // Two rewards are due over Bea, and this icon belongs to the one that is collected last. It
    // must survive the payment of the other.
    const auto firstIcon = owner("bea")->getCharacterView()->getRewardIcon();
    ASSERT_TRUE(firstIcon);

    open(SingleMissionPopup::create("bea"));
    // The row is held because collecting may rebuild the list. The second call then reaches the
    // same row after it has paid and must add nothing: the coins go from 1000 to 1150 once.
    const auto row = refTo(findTarget("\"Collect\"@2")->node->findAncestor<MissionCell>());
    tap("\"Collect\"@2");
    row->collectReward();
    EXPECT_EQ(coins(), 1150);
    EXPECT_EQ(User::defaultUser().getExperience(), 2970 + 70);
    EXPECT_TRUE(isOnScreen("picture:ui-worker-masterlist-tick.png"));
    EXPECT_EQ(owner("bea")->getCharacterView()->getRewardIcon(), firstIcon);

    tapText("Collect");
    EXPECT_EQ(gems(), 6);
    EXPECT_FALSE(owner("bea")->getCharacterView()->getRewardIcon());
}

TEST_F(MissionPanels, ViewSwitchesToTheRegionOfTheJob)
{
    launchTown();
    goal("m18-bea-waggle")->start();
    game.wait(2);
    // Bea's job runs in the Forest, so the town is switched away from it first; otherwise "View"
    // would have no region to change.
    WorldLayer::sharedWorldLayer().switchRegion(RecordId::City);
    open(SingleMissionPopup::create("bea"));
    tapText("View");
    EXPECT_EQ(openPopups(), 0);
    EXPECT_TRUE(isOnScreen("object:bea"));
}

TEST_F(MissionPanels, ASaleShowsItsPercentageUntilItCanBeCollected)
{
    launchTown();
    Staffing::hire("bruno", "honey");
    const auto honey = ItemManager::sharedManager().itemForKey("honey-jar");
    honey->startStocking();
    // Stocking is ended by a direct call, so the sale can start without waiting for the stock to
    // arrive.
    honey->finishedStocking();
    honey->startSelling();
    open(SingleMissionPopup::create("bea"));
    ASSERT_TRUE(play("scroll-to \"View\""));

    // A bonus that halves the total leaves more time than there is in all.
    ItemManager::sharedManager().setSellRateIncrement(50);
    // A frame has to pass before the label shows the new share. The label is read itself because a
    // negative number would also contain the percent sign.
    game.frame();
    EXPECT_EQ(as<Label>(findTarget("\"%\"")->node)->getText(), "0%");
    ItemManager::sharedManager().setSellRateIncrement(-50);
    // Waiting on the item's own times makes the test independent of how long a sale takes; with
    // half of the time left, the popup must show 50%.
    game.waitUntil([&] { return honey->getTimeTillSold() <= honey->getSellingTime() / 2; }, 300);
    game.frame();
    EXPECT_TRUE(shows("50%"));

    tapText("View");
    EXPECT_TRUE(shows("The Bee's Knees"));
    EXPECT_EQ(WorldLayer::sharedWorldLayer().getCurrentRegion()->getType(), RegionType::Forest);
}

TEST_F(MissionPanels, TheHandLeadsANewPlayerWhoCannotClose)
{
    // The level is lowered to 1 in the save, where the popup offers no cross and the hand is the
    // way on.
    changeSave("user", Value::dictionary({{"level", 1}, {"xp", 0}}));
    launchTown();
    open(SingleMissionPopup::create(Fern));
    EXPECT_FALSE(isOnScreen("picture:ui-close-button.png"));
    tap("hint");
    EXPECT_TRUE(shows("Petal Pushers")) << "the first goal leads to the shop that is to hire";
    EXPECT_FALSE(SingleMissionPopup::create(Mabel)) << "she has no mission";
}

TEST_F(MissionPanels, CompletedMissionListsItsGoals)
{
    launchTown();
    open(CharacterMissionPopup::create(Fern));
    EXPECT_TRUE(shows(goal("m08-hire-worker")->getDescription()) && shows("0s"));
    // The last goal lies below the visible rows, so the list is dragged up by 130 points before
    // its description can be found.
    game.drag(screenCentre() - Point{0, 120}, screenCentre() + Point{0, 10});
    EXPECT_TRUE(shows(goal("m08-sell-item")->getDescription()));
    tap("control:cid-actionspopup-close");
    EXPECT_EQ(openPopups(), 0);
    open(CharacterMissionPopup::create(Mabel));
    EXPECT_TRUE(shows("Mabel"));
}

TEST(PanelParts, ProgressStaysBetweenNothingAndAll)
{
    // The arguments are the total and what is left: 25 of 100 left means 0.75 done. More left than
    // the total counts as nothing done, less than zero as everything, and a total of zero as done,
    // which also avoids a division by zero.
    EXPECT_EQ(fractionDone(100, 25), 0.75f);
    EXPECT_EQ(fractionDone(100, 120), 0);
    EXPECT_EQ(fractionDone(100, -1), 1);
    EXPECT_EQ(fractionDone(0, 0), 1);
}

// Sets up an election with stages of the test's choosing and controls its time. The member is
// filled by launchAt, so that has to run before anything uses it.
class Elections : public MissionPanels {
protected:
    static Value stage(int time, int votes)
    {
        // The other side's votes are the same in every stage, because the tests follow the left
        // count alone.
        return Value::dictionary({{"time", time}, {"hardyVotes", votes}, {"greenVotes", 7}, {"text", "News"}});
    }

    // A restored election is in its first stage.
    void launchAt(int elapsed, Value::Elements stages, GoalState state = GoalState::Running)
    {
        // The stages must be in the document, and the goal in the save, before the launch restores
        // the election from them.
        changeDocument("gameconfig", "electionsTicker", Value::array(std::move(stages)));
        setGoal("m30-elections", RecordId::ElectionsGoal, withValueAt(inState(state), "elapsed-time", elapsed));
        launchTown();
        election = as<ElectionsMission>(goal(RecordId::ElectionsGoal));
        // Takes the goal off the schedule, so frames and waits no longer add to its elapsed time;
        // from here on it moves by the calls to update.
        election->unscheduleAll();
    }

    static int leftVotes(const ElectionsPopup& popup)
    {
        // Reads the number as the player sees it, from the label with tag 1, and not the value in
        // the goal.
        return toInt(as<Label>(popup.getContainer()->getChildByTag(1))->getText());
    }

    Ref<ElectionsMission> election;
};

TEST_F(Elections, VotesClimbFromNothingToTheNextStagesCountAndNoFurther)
{
    launchAt(0, {stage(40, 1000), stage(40, 3000)});
    const auto popup = open(ElectionsPopup::create(election));
    // At 60 the second stage of 40 is half over, so the count is halfway from 1000 to 3000, at
    // 2000. At 150 both stages have ended and it stays at 3000. The first stage is no straight
    // climb from its start: 5 still gives 0, and 30 gives 500.
    for (const auto& [elapsed, votes] : {std::pair{5, 0}, {30, 500}, {40, 1000}, {60, 2000}, {150, 3000}}) {
        // The update takes a step and not a time, so the difference is passed: going from 5 to 30
        // makes a step of 25.
        election->update(static_cast<float>(elapsed) - election->getElapsedTime());
        game.wait(0.5);
        EXPECT_NEAR(leftVotes(*popup), votes, 1) << elapsed;
    }
}

TEST_F(Elections, AStageOfNoLengthIsComplete)
{
    // A stage without length has no share of time to compute. It counts as complete, and the popup
    // shows the next stage's 3000 at once.
    launchAt(0, {stage(0, 1000), stage(400, 3000)});
    EXPECT_EQ(leftVotes(*open(ElectionsPopup::create(election))), 3000);
}

TEST_F(Elections, NeedAGoalButNoStages)
{
    launchAt(0, {});
    EXPECT_FALSE(ElectionsPopup::create(nullptr));
    EXPECT_EQ(leftVotes(*open(ElectionsPopup::create(election))), 0);
}

TEST_F(Elections, PayOnlyWhenOverAndThenShowTheResultWithoutAButton)
{
    launchAt(0, {stage(40, 1000)});
    // The method is called directly, since the reward must be withheld by the popup itself and not
    // just by a missing button.
    open(ElectionsPopup::create(election))->collectReward();
    EXPECT_EQ(coins(), 1000);
    // A step of 500 goes far past the single stage of 40, which ends the election. The reward then
    // raises the coins from 1000 to 2200.
    election->update(500);
    game.wait(0.5);
    tapText("Collect");
    EXPECT_EQ(coins(), 2200);

    hud().closeAllOverlays();
    // A popup opened after the payment shows final counts that differ from the stage's 1000 and 7,
    // and another request to collect changes nothing.
    const auto popup = open(ElectionsPopup::create(election));
    EXPECT_TRUE(shows("198765") && shows("131313"));
    EXPECT_FALSE(shows("Finish") || shows("Collect"));
    popup->collectReward();
    EXPECT_EQ(coins(), 2200);
}

} // namespace

} // namespace aror
