#pragma once

#include "Prelude.h"

namespace aror {

class IAPDelegate;

namespace InAppPurchase {

// The bridge to the platform's store. The Java layer keeps the product list itself and reports outcomes straight to
// the HUD, so several operations here only log.
class IAPHelper : public Object {
public:
    static IAPHelper& sharedHelper();

    // When the platform has no store, the purchase is reported as failed on the next frame.
    void buyProductIdentifier(const std::string& productId);
    void restoreTransactions();
    // Always true; what the Java layer says of its own list has no bearing on it.
    bool productsLoaded();
    static bool platformHasProducts();

    void setProductIdentifiers(const std::vector<std::string>& productIds);
    void setIAPDelegate(IAPDelegate* delegate);
    IAPDelegate* getIAPDelegate();
    void requestProducts();
    void registeredTransaction(const std::string& transactionId);
    void registerSavedTransactions();
};

// Credits what was paid for and saves, as soon as the saved game has been loaded. The third amount buys elves.
void creditPurchase(int coins, int gems, int elixirs);

} // namespace InAppPurchase
} // namespace aror
