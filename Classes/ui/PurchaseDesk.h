#pragma once

#include "Prelude.h"

namespace aror {

class LoadingLayer;

// Sees purchases through for the HUD: covers the screen while the platform's store works and says how it ended. The
// bridge credits what was bought. Deals, coins for gems, need no platform and are settled here.
class PurchaseDesk : public Object {
public:
    void init();

    void loadproducts();
    void buyProduct(const std::string& productId);
    // `deal` is an entry of the "iaps" document.
    void buyDeal(const Value& deal);

    void productsLoaded();
    void productPurchased();
    void productPurchaseFailed();

    const std::string& getProductRequested() const { return productRequested; }
    const Ref<LoadingLayer>& getSpinner() const { return spinner; }

private:
    void endPurchase();
    void showPurchaseSuccessfulPopup();
    void showPurchaseFailedPopup();

    Ref<LoadingLayer> spinner;
    std::string productRequested;
};

} // namespace aror
