/*
 * Tests the Christmas tree as a building in a running city: its elixir production, its decorations
 * and the timed rewards it grants. Most cases launch a saved city with a few values of the tree
 * changed, move time on by waiting, by being away or by updating the model directly, and then read
 * the model, the icon above the tree or the shop's rates. Elixir shows up as one icon once the
 * tree is full, and that icon's worth is read afresh as production goes on.
 */
#include "seasonal/ChristmasTree.h"

#include "buildings/BuildingFactory.h"
#include "buildings/CityTest.h"
#include "characters/CharacterController.h"
#include "core/User.h"
#include "core/WorldLayer.h"
#include "missions/Reward.h"
#include "seasonal/ChristmasTreeModel.h"
#include "seasonal/Sleigh.h"
#include "ui/RewardIcon.h"

namespace aror {
namespace {

// The saved tree makes 8 elixir a minute and holds 32.
class TheTree : public CityTest {
protected:
    // The paths in the changes start with a building's key; the tree's is 4e40ad.
    void launchWith(const std::vector<std::pair<std::string, Value>>& changes)
    {
        launch(withBuildings(fixture("full-city.json"), changes));
    }

    static ChristmasTreeModel& tree() { return model<ChristmasTreeModel>(RecordId::ChristmasTree); }
    static ChristmasTree& treeView() { return view<ChristmasTree>(RecordId::ChristmasTree); }
    static bool lightsAreOn() { return findTarget("picture:building-florist-lights.png").has_value(); }

    // -1 without an icon.
    static int waitingElixir()
    {
        const auto icon = treeView().findRewardIcon(kRewardIconType::Elixir);
        return icon ? icon->getReward()->getPotions() : -1;
    }

    // Goes straight to the model instead of through the popup. The decoration is marked as bought
    // before the tree is told of it.
    static void decorate(const std::string& key)
    {
        tree().decorationForKey(key)->setBought();
        tree().boughtDecoration(tree().decorationForKey(key), true);
    }
};

TEST_F(TheTree, ANewOneStandsAtOncePaysItsExperienceAndProducesNothing)
{
    launch(fixture("level-5.json"));
    BuildingFactory& factory = BuildingFactory::defaultFactory();
    factory.createBuilding(&city(), factory.getBuildingInfo(RecordId::ChristmasTree), RecordId::ChristmasTree);
    EXPECT_TRUE(tree().isConstructed());
    EXPECT_TRUE(WorldLayer::sharedWorldLayer().getIsChristmasStarted());

    game.wait(10);
    // A long stretch of time passes, yet a bare tree must not even start its timer.
    tree().updateForInterval(10000);
    EXPECT_EQ(User::defaultUser().getExperience(), 460 + 50);
    EXPECT_EQ(tree().getElixirCollectionTimer(), 0);
    EXPECT_EQ(waitingElixir(), -1);
}

TEST_F(TheTree, ARestoredOneStartsTheEventButEarnsNothing)
{
    // The extra decoration must change neither rate nor cap: 32 elixir at 8 a minute still take
    // 240 seconds.
    launchWith({{"4e40ad.decorations.gone", Value::dictionary({{"bought", "true"}})}});
    game.wait(10);
    EXPECT_TRUE(WorldLayer::sharedWorldLayer().getIsChristmasStarted());
    EXPECT_EQ(User::defaultUser().getExperience(), 4970);
    EXPECT_EQ(tree().getCollectionTime(), 240);
    EXPECT_EQ(game.countInRecord("tree-decoration.caf"), 0);
}

TEST_F(TheTree, OneElixirIconWaitsAndIsWorthWhatHasBeenCollected)
{
    // 230 seconds at 8 a minute make 30.7, counted as 30. The tree is full at 240 seconds, so the
    // icon comes during the 11 seconds waited below.
    launchWith({{"4e40ad.elixirTimer", 230}});
    EXPECT_EQ(tree().getCollectedElixir(), 30);
    EXPECT_EQ(waitingElixir(), -1);
    game.wait(11);
    EXPECT_EQ(waitingElixir(), 32);

    decorate("baubles");
    game.frame();
    EXPECT_EQ(waitingElixir(), 52) << "13 a minute for four minutes";
    // Either absence is long enough to fill the tree, and the second must add nothing beyond the
    // cap of 65.
    game.away(1000);
    game.away(1000);
    EXPECT_EQ(waitingElixir(), 65);

    treeView().getRewardIcon()->presentReward();
    game.wait(10);
    EXPECT_EQ(waitingElixir(), -1);
    EXPECT_EQ(wallet().getPotions(), 300 + 65);
}

TEST_F(TheTree, ADecorationThatFillsItAtOnceBringsTheIcon)
{
    // Lifts the rate from 8 to 1000 a minute. After 100 seconds the bare tree has only 13 elixir
    // and no icon, but with the star it is past its new cap of 32 + 85 at once.
    changeDocument("treedecorations", "data.star.elixir_increment", 992);
    launchWith({{"4e40ad.elixirTimer", 100}});
    // Another reward is already waiting, so the elixir icon has to find its place beside it and
    // later go without taking it along.
    treeView().queueReward(kRewardIconType::MissionGoal, 1, 0, 0, {});
    decorate("star");
    game.frame();
    EXPECT_EQ(waitingElixir(), 32 + 85);

    tree().resetTimer();
    treeView().removeElixirIcon();
    EXPECT_EQ(waitingElixir(), -1);
    EXPECT_TRUE(treeView().getRewardIcon()) << "the other reward stays";
}

TEST_F(TheTree, EachRewardWorksUntilItsTimeIsUp)
{
    // With a duration of 1 the loop below passes 0 seconds for the lights, so this row also covers
    // the shortest step.
    changeDocument("treerewards", "data.lights.duration", 1);
    launchWith({});
    const std::pair<std::string, std::function<bool()>> effects[] = {
        {"lights", lightsAreOn},
        {"discount", [] { return items().getDiscount() == 25; }},
        {"stock", [] { return items().getStockRateIncrement() == 40; }},
        {"sale", [] { return items().getSellRateIncrement() == 50; }},
        {"sleigh", [] { return as<Sleigh>(region().getTransporter()) != nullptr; }},
        {"santa", [] { return region().getCharacterController()->getViews().contains(tree().getOwnerKey()); }},
    };
    for (const auto& [key, works] : effects) {
        const auto reward = tree().rewardForKey(key);
        EXPECT_FALSE(works()) << key;
        reward->activate();
        tree().activateReward(reward, true);
        // Leaves one second of the reward. It must still work after half a second and have ended a
        // second later.
        tree().updateForInterval(static_cast<int>(reward->getDuration()) - 1);
        game.wait(0.5);
        EXPECT_TRUE(works()) << key;
        game.wait(1);
        EXPECT_FALSE(works() || reward->getActivated()) << key;
    }
    // Taking the discount back a second time would leave it below 0.
    tree().updateForInterval(100000);
    EXPECT_EQ(items().getDiscount(), 0) << "withdrawn only once";
}

TEST_F(TheTree, RestoredRewardsCountDownAndReachBuildingsSavedAfterIt)
{
    // The sale has already used 7190 seconds and runs out during the 11 waited below. The lights
    // have no time saved and must stay on.
    Value save = withBuildings(fixture("full-city.json"), {{"4e40ad.rewards.lights.active", "true"},
                                                           {"4e40ad.rewards.sale.active", "true"},
                                                           {"4e40ad.rewards.sale.activeDuration", 7190}});
    auto buildings = valueAtPath(save, "regions.0b5cc5.buildings").elements();
    // Turns the order round, so that buildings saved before the tree now follow it and load after
    // the reward is restored.
    std::ranges::reverse(buildings);
    launch(withValueAt(save, "regions.0b5cc5.buildings", Value::array(buildings)));
    EXPECT_EQ(items().getSellRateIncrement(), 50);
    game.wait(11);
    EXPECT_EQ(items().getSellRateIncrement(), 0);
    EXPECT_TRUE(lightsAreOn());
}

} // namespace
} // namespace aror
