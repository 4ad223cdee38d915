#pragma once

#include <string>

namespace aror {

// Hears how the platform's store answers. On this platform only a purchase's success or failure is ever reported.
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
    ~IAPDelegate() = default;
};

} // namespace aror
