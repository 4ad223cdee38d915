#pragma once

#include "Prelude.h"

namespace aror {

// The till of a store window, of which it is a child. It keeps the window's balances up to date and sells buildings,
// which are entries of the "buildingsequences" document.
class Checkout : public Node {
public:
    static Ref<Checkout> create() { return make<Checkout>(); }
    void init();

    // The buildings that are not in the city yet, for the two pages.
    static std::vector<Value> shopsForSale();
    static std::vector<Value> housesForSale();

    // The labels may go with their page.
    void setLabels(const Ref<Label>& coins, const Ref<Label>& gems);

    // Counts the price off the coin label while all touches are blocked, then runs `pay`; the wallet is not charged
    // yet. A player who is short of coins is told so instead. Leaving the scene calls the purchase off.
    void begin(const Value& building, Callback pay);
    // Charges the price, puts the building on its street and shows it. False when nothing was charged.
    bool buyBuilding(const Value& building);

protected:
    void onExit() override;

private:
    void walletRefreshNotification();
    void updateTweenAction(double coins);
    void liftBlock();

    Weak<Label> coinLabel;
    Weak<Label> gemLabel;
    bool blocking = false;
};

} // namespace aror
