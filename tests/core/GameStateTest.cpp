/*
 * Starts the game from prepared saves, lets it run or leave the foreground, and looks at what it
 * then holds and writes. The cases cover a save that comes back unchanged, saves with missing or
 * unknown parts, and the order in which events, payments and saving follow each other.
 */
#include "core/GameState.h"

#include "core/Events.h"
#include "core/User.h"
#include "core/Wallet.h"
#include "support/GameTest.h"

namespace aror {
namespace {

using GameStateTest = GameTest;

TEST_F(GameStateTest, WritesBackTheCityItRestored)
{
    const Value before = fixture("full-city.json");
    launch(before);
    GameState::sharedState().save();

    const Value after = game.saved();
    // The revision rises by exactly one, which also shows that launching alone has not saved.
    EXPECT_EQ(after["savegamerev"].toInt(), before["savegamerev"].toInt() + 1);
    for (const char* path : {"user", "wallet", "regions.0b5cc5.buildings.117721", "regions.0b5cc5.characters.Worker_0"})
        EXPECT_EQ(valueAtPath(after, path), valueAtPath(before, path)) << path;
    EXPECT_TRUE(play("expect picture:building-condos-snow.png"));
}

TEST_F(GameStateTest, AnIncompleteSaveStartsANewGame)
{
    // With a version but no timestamp, wallet or regions the save is refused as a whole: the
    // revision is 0, not 3.
    game.java().setMethod("getState",
                          [](const auto&) { return std::string(R"({"savegamerev": "3", "stateVersion": "1"})"); });
    launch();
    EXPECT_EQ(GameState::sharedState().getRev(), 0);
    EXPECT_EQ(Wallet::sharedWallet().getCoins(), 300);
    EXPECT_EQ(countInLog("The saved game is incomplete"), 1);
}

TEST_F(GameStateTest, SkipsWhatTheDocumentsDoNotKnow)
{
    // Plants an unknown region, building and item; each must be dropped without costing the player
    // the rest of the save.
    Value save = withValueAt(fixture("level-5.json"), "regions.moon.buildings", Value::array());
    save = withValueAt(save, "regions.0b5cc5.buildings.townhouse.id", "castle");
    launch(withValueAt(save, "regions.0b5cc5.buildings.117721.items.cupcake.id", "pie"));
    EXPECT_TRUE(play("away 1s\nexpect-saved regions.0b5cc5.buildings [5]\nexpect-saved wallet.coins 2000"));
}

TEST_F(GameStateTest, AnUnknownBuildVersionNeitherBlocksNorOutdatesTheSave)
{
    game.java().setMethod("buildVersion", nullptr);
    launch(fixture("level-5.json"));
    EXPECT_TRUE(play("away 1s\nwait 1s\nexpect-no \"Update App\"\nexpect-saved stateVersion unknown"));
}

TEST_F(GameStateTest, SavesWhatIsPaidAsTheAppResigns)
{
    // Pays while the resign event is being handled, so the save has to come after the observers:
    // 2000 + 7 = 2007.
    struct LatePayer : Object {
        void init() { observe(Event::AppWillResignActive, &LatePayer::pay); }
        void pay() { Wallet::sharedWallet().addCoins(7); }
    };
    launch(fixture("level-5.json"));
    const auto payer = make<LatePayer>();
    game.enterBackground();
    EXPECT_EQ(game.saved()["wallet"]["coins"].toInt(), 2007);
}

TEST_F(GameStateTest, ReplaysOnceForEachTimeAway)
{
    launch(fixture("level-5.json"));
    post(Event::AppDidBecomeActive);
    EXPECT_EQ(countInLog("Time between sessions"), 0);
    game.away(100);
    // The absence was already replayed on the return, so a second activation must not replay it.
    post(Event::AppDidBecomeActive);
    EXPECT_EQ(countInLog("Time between sessions"), 1);
}

TEST_F(GameStateTest, APurchaseDuringLoadingIsCreditedAndSavedAfterIt)
{
    // The purchase arrives while loading is still blocked. It must be added to the loaded wallet,
    // not overwritten by it: 2000 + 500 coins and 20 + 30 gems.
    EXPECT_TRUE(play(R"(start-from level-5.json
                        java initializeTouchDB missing
                        launch
                        native purchaseverified 500 30 0
                        native onTouchDBReplicateFailed timeout
                        press "Okay"
                        wait 1s
                        expect-saved wallet.coins 2500
                        expect-saved wallet.gems 50)"));
}

} // namespace
} // namespace aror
