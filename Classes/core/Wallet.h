#pragma once

#include "Prelude.h"

namespace aror {

// The player's four balances. Each canSpend operation takes the whole amount and answers true, or changes nothing and
// answers false. A `from` point is where on the screen a credit flies in from; (0, 0) for nowhere.
class Wallet : public Object {
public:
    static Wallet& sharedWallet();
    void init() { configure(); }
    // Takes the starting balances. Like the player, the wallet may be older than the documents.
    void configure();
    void load(const Value& section);

    int getCoins() const { return coins; }
    int getGems() const { return gems; }
    int getCandyBars() const { return candyBars; }
    int getPotions() const { return potions; }

    bool canSpendCoins(int amount);
    bool canSpendGems(int amount);
    bool canSpendCandies(int amount) { return spend(candyBars, amount); }
    bool canSpendPotions(int amount) { return spend(potions, amount); }
    bool willBeAbleToSpendGems(int amount) const { return gems >= amount; }

    void addCoins(int amount, Point from = {});
    // The HUD and Event::WalletChanged follow on the next frame.
    void addGems(int amount);
    void addCandyBars(int amount, Point from = {});
    void addPotions(int amount, Point from = {});
    // Credits the coins and gems of a purchase. The third amount is not the wallet's to give.
    void addAll(int coinAmount, int gemAmount, int elixirs = 0);

    // The price of skipping a wait: a gem for every started hour.
    static int getGemCostForTime(int seconds);

private:
    bool spend(int& balance, int amount);
    void doRefresh();

    int coins = 0;
    int gems = 0;
    int candyBars = 0;
    int potions = 0;
};

} // namespace aror
