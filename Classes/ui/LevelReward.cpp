/*
 * Reads a level's coins and gems and pays them into the wallet.
 */
#include "ui/LevelReward.h"

#include "core/Wallet.h"
#include "platform/QVAnalytics.h"

namespace aror {

LevelReward::LevelReward(const Value& levelInfo)
    : coins(levelInfo["reward_coins"].toInt()), gems(levelInfo["reward_gems"].toInt())
{
}

void LevelReward::pay()
{
    // The flag is set before paying, so a repeated call adds nothing.
    if (std::exchange(paid, true))
        return;
    Wallet::sharedWallet().addCoins(coins);
    Wallet::sharedWallet().addGems(gems);
    logEvent("User Got Gems through Level Up");
}

} // namespace aror
