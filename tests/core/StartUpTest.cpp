/*
 * Checks two orders of events at the start: settings asked for before their documents exist, and a
 * replication that reports from another thread.
 */
#include "core/TouchDBHelper.h"
#include "core/User.h"
#include "core/Wallet.h"
#include "support/GameTest.h"

#include <thread>

namespace aror {
namespace {

using StartUpTest = GameTest;

TEST_F(StartUpTest, ABlockingScreenBeforeTheDocumentsLeavesNoEmptySettings)
{
    game.java().setMethod("initializeTouchDB", nullptr);
    game.java().setMethod("getDocumentFromID", nullptr);
    ASSERT_TRUE(play("launch\nnative onTouchDBReplicateFailed timeout\nwait-for \"Okay\""));
    // The documents return before the button is tapped. Settings remembered as empty during the
    // blocking screen would now show up as wrong coins and levels.
    game.java().setMethod("getDocumentFromID", [this](const JavaArguments& arguments) {
        return game.java().getStore().document(std::get<std::string>(arguments.front()));
    });
    ASSERT_TRUE(play("tap \"Okay\"\nwait 2s"));

    EXPECT_EQ(Wallet::sharedWallet().getCoins(), 300);
    EXPECT_EQ(User::defaultUser().getSnowLevel(), 11);
    EXPECT_EQ(User::defaultUser().getNextLevelExperience(), 50);
}

TEST_F(StartUpTest, AReplicationFromAnotherThreadArrivesWithTheNextFrame)
{
    launch();
    TouchDBHelper::sharedHelper().setHasReplicated(false);
    // After the join the callback has surely run, so a flag that is still false means the news
    // waits for a frame.
    std::thread(TouchDBHelper::onReplicateComplete).join();
    EXPECT_FALSE(TouchDBHelper::sharedHelper().getHasReplicated());
    game.frame();
    EXPECT_TRUE(TouchDBHelper::sharedHelper().getHasReplicated());
}

} // namespace
} // namespace aror
