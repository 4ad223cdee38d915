/*
 * Declares the calls by which a listener learns of loaded products and of purchases completed,
 * failed, restored or verified.
 */
#pragma once

#include <string>

namespace aror {

// Hears how purchases go.
class IAPDelegate {
public:
    virtual void productsLoaded() = 0;
    virtual void productTransactionCompleted(const std::string& productId) = 0;
    virtual void productPurchased(const std::string& productId) = 0;
    virtual void productPurchaseFailed(const std::string& productId) = 0;
    virtual void transactionsRestored(int count) = 0;
    virtual void didVerifyPurchase() = 0;
    virtual void didFailToVerifyPurchase(const std::string& productId) = 0;

protected:
    // Protected, so nobody can delete a listener through this interface.
    ~IAPDelegate() = default;
};

} // namespace aror
