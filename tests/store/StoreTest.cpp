/*
 * Buys, or tries to buy, in a running game and then compares coins, gems and building count with
 * what the saved game began with. Scripts run by play() act on what is on screen, while other
 * steps call the popups and singletons directly. The expected balances start from the fixture's
 * 1000 coins, 5 gems and 2 buildings. OlderStore launches the game and opens the store in SetUp(),
 * whereas the PurchaseList test has to do both steps itself.
 */
#include "store/Store.h"

#include "core/RecordIds.h"
#include "platform/SocialManager.h"
#include "store/InAppPurchasePopup.h"
#include "store/ShoppingTest.h"
#include "store/StoreBuildingTab.h"
#include "ui/ScrollingLabel.h"

namespace aror {
namespace {

class OlderStore : public ShoppingTest {
protected:
    void SetUp() override
    {
        begin();
        store = open(Store::create());
    }

    Ref<Store> store;
};

TEST_F(OlderStore, SellsABuildingAfterAskingAndRefusesLockedAndDearOnes)
{
    ASSERT_TRUE(play(R"(
        tap "Shops"
        scroll-to "Level 7"
        tap "Level 7"
        expect-recorded "message box | Building Locked | Unlocks at level 7"
        scroll-to "1200"
        tap "1200"
        press "BUILD"
        wait-for "Not enough coins"
    )"));
    // The refusal lies on top of the store, so it has to go before the store's own buttons can be
    // tapped again.
    hud().getOverLayArray().back()->hideclose();
    ASSERT_TRUE(play(R"(
        wait 1s
        tap control:cid-storebutton-back
        expect-no control:cid-storebutton-back
        tap control:cid-storebutton-houses
        tap control:cid-storebutton-house-entry-01
        press "BUILD"
        wait 2s
        expect object:treehouse
    )"));
    // Both refusals were free: 1000 coins less 900 for the one house built leave 100, and 2
    // buildings become 3.
    EXPECT_EQ(std::pair(wallet().getCoins(), countBuildings()), std::pair(100, 3));
    EXPECT_TRUE(hud().getOverLayArray().empty());
}

TEST_F(OlderStore, ClosingItDuringThePurchaseLiftsTheBlock)
{
    // The script stops half a second after the press, so that the sweep below comes in the middle
    // of the purchase.
    ASSERT_TRUE(play("tap \"Shops\"\ntap \"300\"\npress \"BUILD\"\nwait 0.5s"));
    hud().closeAllOverlays();
    // The tap gets through to the HUD's button only if the sweep also lifted the touch block.
    ASSERT_TRUE(play("wait 2s\ntap control:cid-hudbutton-store\nwait-for \"Shops\" 1s"));
    EXPECT_EQ(std::pair(wallet().getCoins(), countBuildings()), std::pair(1000, 2));
}

TEST_F(OlderStore, BalancesFollowADealAndNeedNoLabelsOnTheCategoryScreen)
{
    ASSERT_TRUE(play(R"(
        tap "Treasure"
        scroll-to "Tip Jar"
        tap "Tip Jar"
        press "Okay"
        wait 1s
        expect "1500"
        tap control:cid-storebutton-back
        wait 1s
    )"));
    // The deal took 3 gems, so 5 - 3 + 40 gives the 42 expected below.
    wallet().addGems(40);
    EXPECT_TRUE(
        play("wait 1s\ntap \"Houses\"\nexpect \"42\"\ntap control:cid-storebutton-close\nexpect-no \"Houses\""));
}

TEST_F(OlderStore, ASharingTabWorksOnlyWhileItsChannelHasShares)
{
    store->showForSharing();
    ASSERT_TRUE(play("tap \"Email\"\nexpect-recorded \"open | mailto:\" 0"));
    SocialManager::sharedManager().refreshChannelStats(Value::dictionary({{"email", 1}}));
    EXPECT_TRUE(play("tap \"Email\"\nexpect-recorded \"open | mailto:\" 1"));
}

TEST_F(OlderStore, ATapWipesTheDescriptionAwayInsteadOfBuying)
{
    ASSERT_TRUE(play("tap \"Shops\""));
    const std::string blurb = '"' + document("buildings")["data"][RecordId::SecondBusiness]["description"].text() + '"';
    as<StoreBuildingTab>(findTarget("control:cid-storebutton-house-entry-00")->node)->info();
    // After 0.1 seconds the description must not be on screen yet; the further half second lets it
    // arrive before the tap.
    game.wait(0.1);
    EXPECT_FALSE(isOnScreen(blurb));
    game.wait(0.5);
    EXPECT_TRUE(play(fmt::format("tap {0}\nwait 0.6s\nexpect-no {0}\nexpect-no \"BUILD\"", blurb)));
}

// The region icon stands at the end of a building's title line. A title that does not scroll is seen whole.
TEST_F(OlderStore, ATitleKeepsToTheRoomBeforeItsRegionIcon)
{
    const Value sequence = document("buildingsequences");
    int scrolling = 0;
    for (const auto& [key, entry] : sequence["data"].members()) {
        SCOPED_TRACE(key);
        const auto tab = StoreBuildingTab::create(entry);
        Ref<Node> icon;
        Ref<ScrollingLabel> title;
        for (const auto& node : tab->getChildren()) {
            if (const auto sprite = as<Sprite>(node);
                sprite && sprite->getPicture().starts_with("ui-shops-region-icon"))
                icon = sprite;
            if (const auto label = as<ScrollingLabel>(node))
                title = label;
        }
        ASSERT_TRUE(icon && title);
        EXPECT_LT(title->right().x, icon->left().x);
        // A single child means a title at rest, whose label may pass the title's width by no more
        // than a rounding error.
        if (title->getChildren().size() > 1)
            ++scrolling;
        else
            EXPECT_LE(title->getLabel()->right().x - title->width(), 0.01f);
    }
    // Without a scrolling title in the data, the loop would have tried only the resting kind.
    EXPECT_GT(scrolling, 0);
}

using PurchaseList = ShoppingTest;

TEST_F(PurchaseList, SellsWhatAReusedRowShowsAndKeepsTheElvesForChristmas)
{
    begin();
    open(InAppPurchasePopup::create());
    ASSERT_TRUE(play(R"(
        expect "Buy Gems"
        expect-no "Elf Party"
        tap "$0.99"
        wait-for "Completed purchase"
        press "Okay"
        wait 1s
    )"));
    // Scrolling makes the list reuse its rows, so the next tap must sell what the row shows now.
    for (int i = 0; i < 3; ++i)
        game.drag({screenWidth() / 2, 70}, {screenWidth() / 2, 200});
    ASSERT_TRUE(play("wait 1s\ntap \"10 gems\"\nwait-for \"Added coins!\""));
    // The first purchase brings 10 gems and the second spends them on 2000 coins: 5 + 10 - 10 is 5
    // again.
    EXPECT_EQ(std::pair(wallet().getCoins(), wallet().getGems()), std::pair(3000, 5));
}

} // namespace
} // namespace aror
