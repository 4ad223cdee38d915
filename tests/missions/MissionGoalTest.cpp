/*
 * Checks how each type of mission goal is met, started, rewarded and restored from a save. Most
 * tests define one active mission, open the town and then either act on the models or post the
 * event that such an act would send. Goals listen for these events, so the tests read the result
 * by listing the goals in each state. What a goal expects of the save has to be written before the
 * town opens.
 */
#include "buildings/BuildingModel.h"
#include "buildings/ItemManager.h"
#include "buildings/ResidenceModel.h"
#include "buildings/StockableItem.h"
#include "characters/CharacterController.h"
#include "characters/CharacterMasterController.h"
#include "characters/WorkerModel.h"
#include "characters/WorkerView.h"
#include "core/Events.h"
#include "core/User.h"
#include "core/Wallet.h"
#include "map/Region.h"
#include "missions/MissionTest.h"
#include "missions/Whereabouts.h"
#include "ui/HUD.h"
#include "ui/HintsLayer.h"
#include "ui/RewardIcon.h"

#include <gmock/gmock.h>

namespace aror {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MissionGoalTest : public MissionTest {
protected:
    // Puts the barber's into the save as a building site with that many seconds to go. It has to
    // be called before openTown, which reads the save.
    void addSite(int secondsLeft)
    {
        changeSave("regions.0b5cc5.buildings.9", with({{"id", Barber}, {"state", 1}, {"statetime", secondsLeft}}));
    }

    static CharacterController& cityPeople() { return *regionOnScreen().getCharacterController(); }
};

// Rewards

TEST_F(MissionGoalTest, CollectingFromThePanelPaysOnceAndTakesOnlyTheGoalsOwnIcon)
{
    const Value bakery = with({{"oname", Bakery}});
    defineActive("chores", {{"shown", "build-building", bakery},
                            {"queued", "build-building", bakery},
                            {"unmet", "build-building", bakery}});
    openTown();
    // The bakery already stands, so both goals are met as they start. They share one building, and
    // the icon on it belongs to shown, which started first.
    goal("shown")->start();
    goal("queued")->start();
    const auto view = findBuilding(Bakery)->getView();
    const auto shownIcon = view->getRewardIcon();
    ASSERT_TRUE(shownIcon);

    EXPECT_FALSE(goal("unmet")->collectAtOnce());
    EXPECT_TRUE(goal("queued")->collectAtOnce());
    // A goal pays once: the second attempt returns false and the coins stay at 1050.
    EXPECT_FALSE(goal("queued")->collectAtOnce());
    EXPECT_EQ(Wallet::sharedWallet().getCoins(), 1050);
    // queued was paid without its icon, so the icon of shown must still be in place.
    EXPECT_EQ(view->getRewardIcon(), shownIcon);

    shownIcon->presentReward();
    game.wait(8);
    EXPECT_FALSE(view->getRewardIcon());
    EXPECT_THAT(goalsIn(GoalState::Collected), ElementsAre("shown", "queued"));
    // Each of the two goals pays 50 coins, which takes the wallet from 1050 to 1100.
    EXPECT_EQ(Wallet::sharedWallet().getCoins(), 1100);
    EXPECT_EQ(Wallet::sharedWallet().getGems(), 14);
    EXPECT_EQ(User::defaultUser().getExperience(), 750);
}

TEST_F(MissionGoalTest, ARestoredRewardWithNowhereToStandIsPaidByItsRowAsThePanelCloses)
{
    defineActive("lost", {{"cake", "sell-item", with({{"oname", "bonsai-cake"}})}});
    // The goal comes back as met, but its item has no building in town to carry a reward icon, so
    // the panel is the only way to collect it.
    changeSave("missions.current.lost.goals.cake.state", 2);
    openTown();
    EXPECT_FALSE(goal("cake")->getRewardView());

    ASSERT_TRUE(play(R"(press object:0cac0b
                        press "View"
                        press "Collect"
                        wait-for "Mission Complete")"));
    EXPECT_EQ(Wallet::sharedWallet().getCoins(), 1050);
    EXPECT_THAT(pool(), IsEmpty());
}

// Buildings, stock and rent

TEST_F(MissionGoalTest, BuildGoalsEndAtTheMomentThatTheyName)
{
    addSite(500);
    // The state in a goal's data names the event that ends it. Without one the goal waits for the
    // finished building, and without an oname it matches no building at all.
    defineActive("site", {{"finished", "build-building", with({{"oname", Barber}})},
                          {"begun", "build-building", with({{"oname", Barber}, {"state", "construct-building"}})},
                          {"rushed", "build-building", with({{"oname", Barber}, {"state", "instantbuild-building"}})},
                          {"other", "build-building", with({{"oname", "camp"}})},
                          {"blank", "build-building", {}}});
    openTown();
    const auto site = findBuilding(Barber);

    post(Event::ConstructBuilding, site.get());
    EXPECT_THAT(goalsIn(GoalState::Met), ElementsAre("begun"));
    EXPECT_THAT(goalsIn(GoalState::Running), ElementsAre("finished", "rushed"));
    post(Event::InstantbuildBuilding, site.get());
    EXPECT_THAT(goalsIn(GoalState::Met), ElementsAre("begun", "rushed"));
    post(Event::BuildBuilding, site.get());
    // finished is no longer among the unmet goals, and the check below finds its reward on the
    // barber's.
    EXPECT_THAT(goalsIn(GoalState::NotMet), ElementsAre("other", "blank"));
    EXPECT_EQ(goal("finished")->getRewardView(), site->getView());
}

TEST_F(MissionGoalTest, TheBuildGoalsNotificationComesWhenTheBuildingIsDone)
{
    addSite(500);
    defineActive("site", {{"barber", "build-building", with({{"oname", Barber}})}});
    // The goal's saved time of 400 differs from the site's 500 on purpose: the notification has to
    // follow the building.
    changeSave("missions.current.site.goals.barber", with({{"state", 1}, {"time", 400}}));
    openTown();

    // Read before the time away, because afterwards the building is done and has no time left.
    const int secondsLeft = findBuilding(Barber)->getBuildTime();
    game.away(600);
    const auto scheduled = std::ranges::find_if(
        game.getRecord(), [](const std::string& line) { return line.find("barber is done") != line.npos; });
    ASSERT_NE(scheduled, game.getRecord().end());
    EXPECT_THAT(*scheduled, testing::HasSubstr(std::to_string(secondsLeft)));
    EXPECT_FALSE(goal("barber")->setNotification()) << "no time is left";
}

TEST_F(MissionGoalTest, ItemGoalsFollowTheCycleOfTheirItemOrBusiness)
{
    // An empty moment stands for the end of the stocking or the sale, while a named one picks
    // another event of the cycle.
    const auto baguette = [](const char* moment) { return with({{"oname", "baguette"}, {"state", moment}}); };
    defineActive("bread", {{"stock", "stock-item", baguette("")},
                           {"stock-begun", "stock-item", baguette("stocking-item")},
                           {"stock-any", "stock-item", with({{"oname", "-1"}, {"building", Bakery}})},
                           {"stock-elsewhere", "stock-item", with({{"oname", "-1"}, {"building", Florist}})},
                           {"sell", "sell-item", baguette("")},
                           {"sell-rushed", "sell-item", baguette("instantsell-item")}});
    openTown();
    const auto item = ItemManager::sharedManager().itemForKey("baguette");

    item->startStocking();
    // stock-any names no single item, so it isn't shown as running while the baguette is stocked.
    // It is met all the same when the stocking ends.
    EXPECT_THAT(goalsIn(GoalState::Running), ElementsAre("stock"));
    EXPECT_THAT(goalsIn(GoalState::Met), ElementsAre("stock-begun"));
    item->instantStock();
    item->startSelling();
    EXPECT_THAT(goalsIn(GoalState::Running), ElementsAre("sell"));
    EXPECT_THAT(goalsIn(GoalState::Met), ElementsAre("stock", "stock-begun", "stock-any"));
    // Posting the event by hand leaves the sale itself open, so that finishedSelling can still end
    // it for the plain sell goal.
    post(Event::SellItemInstant, item.get());
    EXPECT_EQ(goal("sell-rushed")->getState(), GoalState::Met);
    item->finishedSelling();
    EXPECT_THAT(goalsIn(GoalState::NotMet), ElementsAre("stock-elsewhere"));
    EXPECT_THAT(goalsIn(GoalState::Running), IsEmpty());
}

TEST_F(MissionGoalTest, RentFromAnyResidenceCountsButOnlyTheNamedOneFinishes)
{
    defineActive("landlord", {{"treehouse", "collect-rent", with({{"building", "treehouse"}, {"rent", 1}})},
                              {"fortune", "collect-rent", with({{"rent", 100000}})},
                              {"anything", "collect-rent", {}}});
    changeSave("missions.current.landlord.goals.fortune.data.rentCollected", 7);
    openTown();
    const auto condos = as<ResidenceModel>(findBuilding(Condos));
    ASSERT_GT(condos->getTotalRent(), 0);

    condos->collectedRent();
    // A goal without a sum is met by the first rent from any residence. The treehouse goal needs
    // rent from its own building, and fortune only adds to its sum.
    EXPECT_THAT(goalsIn(GoalState::Met), ElementsAre("anything"));
    post(Event::RentCollected, findBuilding("treehouse").get());
    EXPECT_THAT(goalsIn(GoalState::Met), ElementsAre("treehouse", "anything"));
    // The sum goes on from the saved 7, and the event of the treehouse has added nothing to it.
    EXPECT_EQ(goal("fortune")->getProgressData()["rentCollected"].toInt(), 7 + condos->getTotalRent());
}

// Workers

TEST_F(MissionGoalTest, WorkerCriteriaPassTheValuesThatBeginWithThem)
{
    const auto hire = [](const char* key, Fields criteria) { return Goal{key, "hire-worker", with(criteria)}; };
    defineActive(
        "staff",
        {hire("any", {{"oname", "-1"}, {"skill", ""}}), hire("name-prefix", {{"oname", "Bo"}}),
         hire("all", {{"building", Bakery}, {"skill", 5}, {"gender", "male"}, {"dreamjob", "true"}, {"slot", 2}}),
         hire("longer-name", {{"oname", "Bobby"}}), hire("lower-case", {{"oname", "bob"}}),
         hire("female", {{"gender", "female"}}), hire("skill", {{"skill", 3}}),
         hire("dreamless", {{"dreamjob", "false"}}), hire("third", {{"slot", 3}}),
         hire("florist", {{"building", Florist}})});
    openTown();
    cityPeople().hireWorker("2", Bakery);
    // A goal needs all of its criteria at once, and an empty one or an oname of -1 lets every
    // worker pass.
    EXPECT_THAT(goalsIn(GoalState::Met), ElementsAre("any", "name-prefix", "all"));
}

TEST_F(MissionGoalTest, AWorkerFromAnotherRegionIsHiredAndFiredLikeAnyOther)
{
    defineActive("commute", {{"hire", "hire-worker", with({{"building", Florist}, {"slot", 1}})},
                             {"fire", "fire-worker", with({{"building", Florist}, {"oname", "Cyd"}})},
                             {"evict", "evict-worker", with({{"building", "treehouse"}})}});
    openTown();
    cityPeople().hireWorker("3", Florist);
    EXPECT_THAT(goalsIn(GoalState::Met), ElementsAre("hire"));
    cityPeople().fireWorker("3");
    EXPECT_THAT(goalsIn(GoalState::Met), ElementsAre("hire", "fire"));
    // The worker lives in another region, so the eviction goes through the controller that holds
    // the worker's key, not through the city's.
    CharacterMasterController::sharedController().controllerForCharacterKey("3")->evictWorker("3");
    EXPECT_THAT(goalsIn(GoalState::NotMet), IsEmpty());
}

TEST_F(MissionGoalTest, StartingAHireGoalEndsItOrLeadsToThePanelIfThereIsOne)
{
    addSite(500);
    defineActive("staff",
                 {{"by-name", "hire-worker", with({{"oname", "Annabel"}})},
                  {"by-count", "hire-worker", with({{"building", Bakery}, {"slot", 1}})},
                  {"unbuilt", "hire-worker", with({{"building", Barber}})},
                  {"second", "hire-worker", with({{"building", Bakery}, {"slot", 2}})}},
                 {{"showArrow", 1}});
    openTown();
    // The first two are already true when they start, as Annabel has a job and the bakery has one
    // worker. The barber's is still a site without a panel, so its goal opens nothing and points
    // at nothing.
    for (const char* key : {"by-name", "by-count", "unbuilt"})
        goal(key)->start();
    EXPECT_THAT(goalsIn(GoalState::Met), ElementsAre("by-name", "by-count"));
    EXPECT_THAT(HUD::commonHUD().getOverLayArray(), IsEmpty());
    EXPECT_FALSE(HintsLayer::sharedLayer().getPointer()->isVisible());

    goal("second")->start();
    // A second worker is still missing, so the panel opens, and showArrow brings the pointer.
    EXPECT_EQ(HUD::commonHUD().getOverLayArray().size(), 1u);
    EXPECT_TRUE(HintsLayer::sharedLayer().getPointer()->isVisible());
}

TEST_F(MissionGoalTest, TheDropGoalSummonsAVisitorOnlyToItsOwnRegion)
{
    defineActive("tourism", {{"far", "drop-visitor", with({{"building", "honey"}})},
                             {"move-in", "rent-worker", with({{"building", Condos}})},
                             {"near", "drop-visitor", with({{"building", Florist}})}});
    openTown();
    goal("far")->start();
    goal("move-in")->start();
    // honey stands in the forest, so its goal must not call a visitor to the city, and a rent goal
    // never calls one here.
    EXPECT_FALSE(cityPeople().getPendingWorker());

    goal("near")->start();
    const auto visitor = cityPeople().getPendingWorker();
    ASSERT_TRUE(visitor);
    // The visitor is bound for the building that the goal names, which makes the drop below count
    // for it.
    EXPECT_EQ(visitor->getWorkerView()->getDestinationBuilding(), findBuilding(Florist));
    post(Event::DropVisitor, visitor.get());
    EXPECT_THAT(goalsIn(GoalState::Met), ElementsAre("near"));
}

TEST_F(MissionGoalTest, GoalsThatNameNothingRealAreHarmless)
{
    std::vector<Goal> goals;
    for (const char* type : {"build-building", "stock-item", "sell-item", "rent-worker", "hire-worker", "do-action",
                             "fire-worker", "evict-worker", "drop-visitor", "collect-rent"}) {
        // Each type appears twice, once without data and once with names that match nothing, which
        // makes 20 goals.
        goals.push_back({fmt::format("{}-blank", type), type, {}});
        goals.push_back({fmt::format("{}-wrong", type), type, with({{"oname", "x"}, {"building", "x"}})});
    }
    defineActive("nonsense", goals);
    openTown();
    // Starting a goal, drawing its thumbnail and showing its reward all look up what the goal
    // names, so each has to cope with finding nothing.
    for (const auto& each : mission("nonsense")->getGoals()) {
        each->start();
        each->getThumbnail();
        each->showReward();
    }
    EXPECT_THAT(HUD::commonHUD().getOverLayArray(), IsEmpty());
    // No goal may count a failed lookup as success, so all 20 are still unmet.
    EXPECT_EQ(goalsIn(GoalState::NotMet).size(), goals.size());
}

} // namespace
} // namespace aror
