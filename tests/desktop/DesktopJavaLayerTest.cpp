/*
 * Runs the game against the desktop's Java layer: its test store, documents, address opening,
 * login and journal. Requests go out through the game's own calls, and the results are read from
 * the wallet, the log, the record or an event, where needed after further frames.
 */
#include "core/Wallet.h"
#include "platform/FBManager.h"
#include "platform/Listener.h"
#include "platform/PlatformBridge.h"
#include "platform/QVAnalytics.h"
#include "support/GameTest.h"
#include "ui/HUD.h"

#include <fstream>

namespace aror {
namespace {

using DesktopJavaLayerTest = GameTest;

TEST_F(DesktopJavaLayerTest, TheTestStoreCreditsAPurchaseOnceOnALaterFrame)
{
    launch(fixture("level-5.json"));
    HUD::commonHUD().buyProduct("com.quorvel.VavedazazAror.gems2");
    // Nothing is credited within the call itself; the 35 gems come later and make 55.
    EXPECT_EQ(Wallet::sharedWallet().getGems(), 20);
    EXPECT_TRUE(play(R"(wait-for "Completed purchase" 2s)"));
    // Consuming again and returning to the game are both occasions to credit the purchase a second
    // time.
    java::call("tryconsume");
    game.away(60);
    EXPECT_EQ(Wallet::sharedWallet().getGems(), 55);
}

TEST_F(DesktopJavaLayerTest, TheTestStoreSellsNeitherDealsNorUnknownProducts)
{
    launch(fixture("level-5.json"));
    HUD::commonHUD().buyProduct("com.quorvel.VavedazazAror.coins1");
    HUD::commonHUD().buyProduct("unknown");
    EXPECT_TRUE(play(R"(wait-for "Couldn't complete the transaction." 2s)"));
    EXPECT_EQ(Wallet::sharedWallet().getGems(), 20);
}

TEST_F(DesktopJavaLayerTest, ABadDocumentBlocksTheGameUntilItIsPutRight)
{
    const Value levels = document("levels");
    setDocument("levels", levels);
    // The stray comma stands on the second line, which is the line the log has to name.
    std::ofstream(game.setup.documents / "levels.json") << "{\n,";
    launch();
    EXPECT_EQ(countInLog("levels.json: Line 2"), 1);
    ASSERT_EQ(visibleButtons().size(), 1u);

    // The document must be whole before the tap, because the button starts the loading again.
    setDocument("levels", levels);
    game.tap(visibleButtons().front().centre);
    EXPECT_TRUE(game.waitUntil([this] { return countInLog("loadingFinished") > 0; }, 10));
}

TEST_F(DesktopJavaLayerTest, OnlyWebAndMailAddressesAreOpened)
{
    game.java();
    // The httpx address shows that the scheme is compared whole and not just by its first letters.
    for (const char* address : {"file:///etc/passwd", "/bin/sh", "--help", "javascript:alert(1)", "httpx://a", ""})
        OpenURL(address);
    EXPECT_EQ(game.countInRecord("open | "), 0);

    OpenURL("http://town.example");
    // The characters $(b) must arrive as they stand, which they would not if a shell expanded
    // them.
    OpenURL("https://town.example/?a=$(b)");
    openEmailComposer("us@town.example");
    for (const char* opened : {"http://town.example", "https://town.example/?a=$(b)", "mailto:us@town.example"})
        EXPECT_EQ(game.countInRecord(std::string("open | ") + opened), 1) << opened;
}

TEST_F(DesktopJavaLayerTest, ALoginIsAnsweredWithAFailure)
{
    game.java();
    // Listens for both outcomes, so the result also shows that no success was told.
    const auto listener = listenTo({"FBDidLogin", "FBLoginFailed"});
    FBManager::sharedManager().loginFacebook();
    game.frame();
    EXPECT_EQ(listener->take(), std::vector<std::string>{"FBLoginFailed"});
}

TEST_F(DesktopJavaLayerTest, TheJournalKeepsOnlyTheLatestCalls)
{
    const auto& journal = game.java().getJournal();
    for (int number = 1; number <= 3000; ++number)
        logEvent(std::to_string(number));
    // The oldest calls go first: of 3000 at most 1000 remain, and the newest is the last.
    EXPECT_LE(journal.size(), 1000u);
    EXPECT_TRUE(journal.back().starts_with("logEvent | 3000"));
}

} // namespace
} // namespace aror
