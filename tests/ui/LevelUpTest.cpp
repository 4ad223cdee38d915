/*
 * Ends the level-up screens in several ways and checks that the gems arrive once, and only when
 * the screen ends or outstanding rewards are called in.
 */
#include "UiTest.h"

#include "core/Wallet.h"
#include "ui/LevelUpLayer.h"
#include "ui/LevelUpPopup.h"

namespace aror {
namespace {

using LevelUpTest = UiTest;

TEST_F(LevelUpTest, TheRewardIsPaidOnceHoweverTheScreenEnds)
{
    const Value level = Value::dictionary({{"level", 99}, {"reward_coins", 70}, {"reward_gems", 3}});
    // The first ending closes twice and the last one pays before it closes; a double payment would
    // show as 6 gems instead of 3.
    const std::vector<std::function<void(UIOverlay&)>> endings{
        [](UIOverlay& screen) { press(screen.getCrossButton()), screen.hideclose(); },
        [](UIOverlay&) { hud().closeAllOverlays(); },
        [](UIOverlay&) { hud().payOutstandingRewards(), hud().closeAllOverlays(); },
    };
    const auto& wallet = Wallet::sharedWallet();
    for (const auto& ending : endings) {
        for (const Ref<UIOverlay>& screen :
             {Ref<UIOverlay>(LevelUpLayer::create(level)), {LevelUpPopup::create(level)}}) {
            // The wallet is shared by all six rounds, so each compares with its own starting
            // balance.
            const int gems = wallet.getGems();
            open(screen);
            pass(4);
            EXPECT_EQ(wallet.getGems(), gems);
            ending(*screen);
            pass(0.3);
            EXPECT_EQ(wallet.getGems(), gems + 3);
            EXPECT_EQ(openPopups(), 0u);
            EXPECT_TRUE(hud().getOverlayBg()->isVisible());
        }
    }
}

TEST_F(LevelUpTest, AHeldBackScreenPaysOnlyForTheBackgroundAndGoesOnAfterwards)
{
    const int gems = Wallet::sharedWallet().getGems();
    const auto screen = open(LevelUpLayer::create(Value::dictionary({{"level", 99}, {"reward_gems", 3}})));
    // The dialogue holds the screen back, which must not count as its end.
    say({line("Wait")});
    EXPECT_EQ(Wallet::sharedWallet().getGems(), gems);
    hud().payOutstandingRewards();
    EXPECT_EQ(Wallet::sharedWallet().getGems(), gems + 3);

    // The touch ends the one-line dialogue; the returning screen then runs to its end and must not
    // pay again.
    touch({5, 5});
    pass(4);
    press(screen->getCrossButton());
    pass(0.3);
    EXPECT_TRUE(screen->hasEnded());
    EXPECT_EQ(Wallet::sharedWallet().getGems(), gems + 3);
}

} // namespace
} // namespace aror
