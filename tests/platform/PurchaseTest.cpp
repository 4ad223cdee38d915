/*
 * Plays store purchases through the native callbacks and checks the wallet, the saved game and the
 * messages on screen. The cases differ in when the callback comes: in a running game, in the
 * middle of loading, or not at all because the store method is missing.
 */
#include "platform/Natives.h"
#include "support/GameTest.h"
#include "ui/HUD.h"

namespace aror {
namespace {

using PurchaseTest = GameTest;

TEST_F(PurchaseTest, BoughtElvesAreCountedAndSavedButGiveNoPotions)
{
    EXPECT_TRUE(play(R"(
        start-from full-city.json
        launch
        native purchaseverified 0 5 17
        expect-saved wallet.gems 105
        expect-saved wallet.potions 300
        wait 0.5s
        expect "17"
        kill
        away 1s
        expect-saved elffactory.iapelvescount 17
    )"));
}

TEST_F(PurchaseTest, OneThatArrivesWhileLoadingIsAddedToTheSavedWallet)
{
    // Delivers the purchase from inside a call the game makes while loading. The saved game must
    // not overwrite the 100 coins and 5 gems.
    game.java().setMethod("initializeTouchDB", [this](const auto&) {
        natives::purchaseverified(100, 5, 0);
        natives::productpurchasesuccess("gems");
        return *game.java().invoke({"Sreplicate"});
    });
    launch(fixture("level-5.json"));
    EXPECT_TRUE(play(R"(
        expect-saved wallet.coins 2100
        expect-saved wallet.gems 25
        wait-for "Completed purchase" 3s
    )"));
}

TEST_F(PurchaseTest, WithoutAStoreItFailsOnTheNextFrame)
{
    // Without this method no purchase can start, so the failure must be logged once and shown
    // within a second.
    game.java().setMethod("iappurchase", nullptr);
    launch(fixture("level-5.json"));
    HUD::commonHUD().buyProduct("gems");
    EXPECT_EQ(game.countInRecord("setPlayerid"), 0);
    EXPECT_EQ(countInLog("failed to find iappurchase method"), 1);
    EXPECT_TRUE(play(R"(wait-for "Couldn't complete the transaction." 1s)"));
}

} // namespace
} // namespace aror
