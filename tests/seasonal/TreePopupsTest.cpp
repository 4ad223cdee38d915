/*
 * Tests the two popups of the tree, one selling decorations for candy canes and one selling
 * rewards for elixir, and the popup that announces Christmas. Each case starts a saved game, opens
 * a popup on the tree's model and works it by script or by tapping a row's button. What was paid
 * is then checked in the wallet, and often the rows, the model or the icon above the tree as well.
 * Prices show only as differences from the opening amounts.
 */
#include "core/RecordIds.h"
#include "missions/Reward.h"
#include "seasonal/ChristmasPopup.h"
#include "seasonal/ChristmasTree.h"
#include "seasonal/ChristmasTreeModel.h"
#include "seasonal/ChristmasTreePopup.h"
#include "seasonal/ChristmasTreeRewardsPopup.h"
#include "store/ShoppingTest.h"
#include "ui/RewardIcon.h"

namespace aror {
namespace {

// The tree stands bare, and the player has 5 gems, 60 candy canes and 400 elixir.
class TreePopups : public ShoppingTest {
protected:
    // Hides the base version in order to fetch the tree, which can be looked up only once the game
    // is running.
    void begin(const Value& save = fixture("christmas.json"))
    {
        ShoppingTest::begin(save);
        tree = as<ChristmasTreeModel>(
            BuildingMasterController::sharedController().getModelForKey(RecordId::ChristmasTree));
    }

    // The tinsel brews 12 elixir in three minutes.
    void beginWithTinsel(int secondsBrewed)
    {
        // The save is changed in two steps: the tinsel is bought first, then the timer is set. At
        // 12 elixir in 180 seconds, 60 seconds make 4.
        const std::string entry = fmt::format("regions.{}.buildings.4e40ad.", RecordId::City);
        const Value save = withValueAt(fixture("christmas.json"), entry + "decorations.tinsel.bought", "true");
        begin(withValueAt(save, entry + "elixirTimer", secondsBrewed));
    }

    // Taps the button of the row with that title, wherever the row lies.
    void tapButtonOf(std::string_view title)
    {
        Point button;
        // Climbs from the title to its row and takes the centre of the last menu item found there.
        // The tap goes to that point even if the row is scrolled out of sight, which the tests of
        // hidden buttons need.
        findTarget(title)->node->findAncestor<UIOverlayCell>()->forEachInTree([&](Node& node) {
            if (dynamic_cast<MenuItem*>(&node))
                button = node.getWorldBox().centre();
        });
        game.tap(button);
        game.wait(0.5);
    }

    Ref<ChristmasTreeModel> tree;
};

TEST_F(TreePopups, EachRowSellsWhatItShowsAfterAReloadAndOnlyOnce)
{
    begin();
    const auto popup = open(ChristmasTreePopup::create(tree));
    ASSERT_TRUE(play("expect \"Decorate the tree to start producing elixir\"\nexpect \"0/100\"\nexpect-no \"Now\""));
    // Rebuilds the open popup, so the tap below meets new rows and not those first created.
    hud().refreshOverlays();
    ASSERT_TRUE(play("scroll-to \"Fairy Lights\""));
    tapButtonOf("\"Fairy Lights\"");
    EXPECT_TRUE(tree->decorationForKey("lights")->getBought());
    EXPECT_TRUE(popup->hasEnded());

    // The lights cost 35 of the 60 canes, and 10 more bring the rest to 35 again. The second
    // purchase could thus be paid for, and the wallet would show 0 if it went through.
    wallet().addCandyBars(10);
    open(ChristmasTreePopup::create(tree))->buyDecoration(tree->decorationForKey("lights"));
    EXPECT_EQ(std::pair(wallet().getCandyBars(), tree->getElixirCollectionCap()), std::pair(35, 20));
    ASSERT_TRUE(play("scroll-to \"Angel Star\""));
    tapButtonOf("\"Angel Star\"");
    EXPECT_TRUE(isOnScreen("\"Not enough candy canes!\""));
    EXPECT_EQ(wallet().getCandyBars(), 35);
}

TEST_F(TreePopups, AButtonScrolledOutOfTheColumnTakesNoTap)
{
    begin();
    open(ChristmasTreeRewardsPopup::create(tree));
    // Scrolls the first row out at the top. Its button still has a position, but a tap there must
    // not buy.
    game.drag({100, 20}, {100, 170});
    game.wait(1);
    tapButtonOf("\"Festive Florist\"");
    EXPECT_EQ(wallet().getPotions(), 400);

    ASSERT_TRUE(play("scroll-to \"A Visit from Santa\"\nwait 1s"));
    tapButtonOf("\"A Visit from Santa\"");
    // The visible button does work: 400 less 150.
    EXPECT_EQ(wallet().getPotions(), 250);
}

TEST_F(TreePopups, NowPaysTheWholeCapForAGem)
{
    beginWithTinsel(60);
    open(ChristmasTreePopup::create(tree));
    // After 60 of 180 seconds 4 elixir are ready and just under two minutes remain. The text "1m
    // 5" fits whatever second is showing.
    ASSERT_TRUE(play(R"(
        expect "4/12"
        expect "1m 5"
        tap "Now"
        wait-for "Collect Elixirs instantly for 1 gem?"
        tap picture:ui-popup-green-but.png
        wait-for "0/12" 1s
    )"));
    // One gem buys all 12, not only the 8 still missing.
    EXPECT_EQ(std::pair(wallet().getGems(), wallet().getPotions()), std::pair(4, 412));

    // Spends the last 4 gems, so the next prompt must be refused.
    wallet().canSpendGems(4);
    ASSERT_TRUE(play("wait 1s\ntap \"Now\"\npress picture:ui-popup-green-but.png\nwait-for \"Not enough gems\""));
    EXPECT_EQ(wallet().getPotions(), 412);
}

TEST_F(TreePopups, APromptThatOutwaitsTheBrewCostsNothingAndLeavesNoIcon)
{
    beginWithTinsel(60);
    open(ChristmasTreePopup::create(tree));
    // The prompt stays open while the brew finishes. Saying yes then takes the 12 elixir without a
    // gem.
    ASSERT_TRUE(play("tap \"Now\"\naway 5h\npress picture:ui-popup-green-but.png\nwait 1s"));
    EXPECT_EQ(std::pair(wallet().getGems(), wallet().getPotions()), std::pair(5, 412));
    EXPECT_FALSE(tree->getTreeView()->hasElixirIcon());
}

TEST_F(TreePopups, CollectTakesTheElixirIconAndLeavesAMissionsReward)
{
    // Ten seconds short of full, so the popup is seen to change to "Elixir is Ready" while open.
    beginWithTinsel(170);
    const auto view = tree->getTreeView();
    view->queueReward(kRewardIconType::MissionGoal, 10, 0, 0, {});
    // Kept to compare at the end: the very same icon must still be there, not just another one.
    const auto missionReward = view->getRewardIcon();
    open(ChristmasTreePopup::create(tree));
    ASSERT_TRUE(play("wait-for \"Elixir is Ready\"\nwait 2s\ntap \"Collect\"\nwait-for \"0/12\" 1s"));
    EXPECT_EQ(wallet().getPotions(), 412);
    EXPECT_FALSE(view->hasElixirIcon());
    EXPECT_EQ(view->getRewardIcon(), missionReward);
}

TEST_F(TreePopups, ARewardIsRefusedWithoutItsBuildingOrItsPrice)
{
    // Names a building this town does not have, so the lights have nothing to shine on.
    changeDocument("treerewards", "data.lights.cutsomParam", "townhouse");
    // One elixir less than the 25 that "Winter Bargains" costs.
    begin(withValueAt(fixture("christmas.json"), "wallet.potions", 24));
    open(ChristmasTreeRewardsPopup::create(tree));
    tapButtonOf("\"Festive Florist\"");
    ASSERT_TRUE(play(
        "expect \"Oops! This building isn't constructed yet!\"\ntap \"Okay\"\nwait 1s\nscroll-to \"Winter Bargains\""));
    tapButtonOf("\"Winter Bargains\"");
    EXPECT_TRUE(isOnScreen("\"Not enough Elixir !\""));
    EXPECT_EQ(wallet().getPotions(), 24);
}

TEST_F(TreePopups, AnActiveRewardCountsDownInItsRowAndCanThenBeBoughtAgain)
{
    begin();
    // The lights cost 10 and the discount 25. The second discount comes while the first is active
    // and must cost nothing, which leaves 365.
    for (const char* key : {"lights", "discount", "discount"})
        open(ChristmasTreeRewardsPopup::create(tree))->buyReward(tree->rewardForKey(key));
    EXPECT_EQ(wallet().getPotions(), 365);
    // Two hours less one second show as 01:59:5 and some digit. Another 7190 seconds leave under
    // ten, and once those are over the row sells again.
    ASSERT_TRUE(play("wait 1s\nexpect \"Active\"\nscroll-to \"01:59:5\"\naway 7190s\nwait-for \"00:00:0\" "
                     "1s\nwait-for-no \"00:00:0\" 10s"));
    tapButtonOf("\"Winter Bargains\"");
    EXPECT_EQ(wallet().getPotions(), 340);
}

TEST_F(TreePopups, TheyOpenOnEmptyCataloguesAndWithoutTheirTexts)
{
    // Both catalogues and the Christmas settings are emptied before the game begins, so the popups
    // have no rows to build.
    setDocument("treedecorations", Value::dictionary());
    setDocument("treerewards", Value::dictionary());
    changeDocument("gameconfig", "christmasParams", {});
    begin();
    open(ChristmasTreePopup::create(tree));
    ASSERT_TRUE(play("tap \"View\"\nwait 1s\nexpect \"Rewards\"\nexpect-no \"Decorations\""));
    open(ChristmasPopup::create());
    EXPECT_TRUE(play("expect \"Pellowick Christmas\"\nexpect-recorded christmas_unlock.caf 1"));
}

} // namespace
} // namespace aror
