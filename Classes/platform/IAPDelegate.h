#pragma once

#include <string>

namespace aror {

// Hears how the platform's store answers. On this platform only a purchase's success or failure is ever reported.
class IAPDelegate {
public:
    virtual ~IAPDelegate() = default;

    virtual void productPurchased(const std::string& productId) = 0;
    virtual void productPurchaseFailed(const std::string& productId) = 0;
};

} // namespace aror
