/*
 * Checks the price of waiting and the limits of spending and earning.
 */
#include "core/Wallet.h"

#include "support/GameTest.h"

namespace aror {
namespace {

TEST(Wallet, AWaitCostsAGemForEveryStartedHour)
{
    // Hours are rounded up: 3601 seconds cost 2 gems. Adding 3599 to the largest int before
    // dividing would overflow.
    const std::pair<int, int> cases[] = {{-7200, 0}, {0, 0}, {1, 1}, {3600, 1}, {3601, 2}, {2147483647, 596524}};
    for (const auto& [seconds, gems] : cases)
        EXPECT_EQ(Wallet::getGemCostForTime(seconds), gems) << seconds;
}

using WalletTest = GameTest;

TEST_F(WalletTest, SpendsAllOrNothingAndNeverOverflows)
{
    launch(fixture("level-5.json"));
    Wallet& wallet = Wallet::sharedWallet();
    EXPECT_FALSE(wallet.canSpendGems(21));
    EXPECT_FALSE(wallet.canSpendGems(-1));
    EXPECT_TRUE(wallet.canSpendGems(20));
    EXPECT_TRUE(wallet.canSpendGems(0));
    // The save holds 20 gems, so 21 is a shortage and recorded; the refused -1 is not.
    EXPECT_EQ(game.countInRecord("User Ran Out of Gems in Level 5 First Time"), 1);

    wallet.addCoins(std::numeric_limits<int>::max());
    // The sum has stopped at the largest int, so taking one coin gives exactly one less.
    wallet.addCoins(-1);
    game.wait(2);
    EXPECT_EQ(wallet.getCoins(), std::numeric_limits<int>::max() - 1);
}

} // namespace
} // namespace aror
