/*
 * Holds the four balances and tells the HUD about changes. Spending goes through spend() to
 * take(), which checks the whole amount before touching the balance; credits go through credit(),
 * which clamps the sum. configure() and load() both replace all four balances, so a saved game has
 * to be loaded after the starting amounts are set.
 */
#include "core/Wallet.h"

#include "core/Events.h"
#include "core/SettingKeys.h"
#include "core/TouchDBHelper.h"
#include "core/User.h"
#include "platform/QVAnalytics.h"
#include "ui/HUD.h"

namespace aror {
namespace {

constexpr int SecondsPerGem = 60 * 60;

// The sum is made in double, so it can't overflow before it is clamped. A negative amount lowers
// the balance without the check that take() makes.
void credit(int& balance, int amount)
{
    balance = clampToInt(static_cast<double>(balance) + amount);
}

bool take(int& balance, int amount)
{
    // A negative amount is refused, as subtracting it would raise the balance. Zero succeeds and
    // changes nothing.
    if (amount < 0 || balance < amount)
        return false;
    balance -= amount;
    return true;
}

int playerLevel()
{
    return User::defaultUser().getLevel();
}

void reportOutOfGems()
{
    // An absent setting counts as true. The first time therefore sends both events, and later
    // times just the general one.
    if (settings().getBool(Setting::FirstTimeAllGemsConsumed, true)) {
        settings().setBool(Setting::FirstTimeAllGemsConsumed, false);
        settings().flush();
        logEvent(fmt::format("User Ran Out of Gems in Level {} First Time", playerLevel()));
    }
    logEvent(fmt::format("User Ran Out of Gems in Level {}", playerLevel()));
}

} // namespace

Wallet& Wallet::sharedWallet()
{
    return singleton<Wallet>();
}

void Wallet::configure()
{
    const Value config = TouchDBHelper::sharedHelper().getDictionaryForKey("gameconfig");
    coins = config["initialcoins"].toInt();
    gems = config["initialgems"].toInt();
    candyBars = config["initialcandy"].toInt();
    potions = config["initialelixir"].toInt();
}

void Wallet::load(const Value& section)
{
    coins = section["coins"].toInt();
    gems = section["gems"].toInt();
    candyBars = section["candybars"].toInt();
    potions = section["potions"].toInt();
    HUD::commonHUD().refreshWalletLabel();
}

bool Wallet::spend(int& balance, int amount)
{
    if (!take(balance, amount))
        return false;
    HUD::commonHUD().refreshWalletLabel();
    return true;
}

bool Wallet::canSpendCoins(int amount)
{
    if (spend(coins, amount))
        return true;
    logEvent(fmt::format("User Failed to Buy Something in Level {}", playerLevel()));
    return false;
}

bool Wallet::canSpendGems(int amount)
{
    if (!spend(gems, amount)) {
        logEvent(fmt::format("User Failed to Speedup Something in Level {}", playerLevel()));
        return false;
    }
    logEvent("User Used Gems for Something");
    // Checked after the spending, so it is the gem that empties the wallet that gets reported.
    if (gems == 0)
        reportOutOfGems();
    return true;
}

// The HUD hears first, so that it counts up from the old balance.
void Wallet::addCoins(int amount, Point from)
{
    HUD::commonHUD().addCoins(amount, from);
    credit(coins, amount);
}

void Wallet::addGems(int amount)
{
    if (amount > 0)
        logEvent("User Got Gems");
    credit(gems, amount);
    // The balance is already right when this returns; just the display and the event wait.
    scheduleOnce(&Wallet::doRefresh);
}

void Wallet::doRefresh()
{
    HUD::commonHUD().refreshWalletLabel();
    post(Event::WalletChanged);
}

void Wallet::addCandyBars(int amount, Point from)
{
    // Unlike coins, these are credited before the HUD hears, so it finds the new balance if it
    // asks.
    credit(candyBars, amount);
    HUD::commonHUD().addCandyBars(amount, from);
}

void Wallet::addPotions(int amount, Point from)
{
    credit(potions, amount);
    HUD::commonHUD().addPotions(amount, from);
}

void Wallet::addAll(int coinAmount, int gemAmount, int /*elixirs*/)
{
    addCoins(coinAmount);
    addGems(gemAmount);
    // Comes on top of the event that addGems() has just logged, so a purchase of gems leaves two.
    if (gemAmount > 0)
        logEvent("User Got Gems through IAP");
    if (coinAmount > 0)
        logEvent("User Got Coins through deal");
}

int Wallet::getGemCostForTime(int seconds)
{
    // Rounds up without adding to the seconds, which could overflow: 3600 gives 3599 / 3600 + 1 =
    // 1 gem, 3601 gives 2, and zero or less is free.
    return seconds > 0 ? (seconds - 1) / SecondsPerGem + 1 : 0;
}

} // namespace aror
