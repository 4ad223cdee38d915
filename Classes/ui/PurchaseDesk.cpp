/*
 * Handles two kinds of purchase. Products go through the store: buyProduct() notes the id and
 * raises the spinner, and the store's answer arrives in productPurchased() or
 * productPurchaseFailed(), which both clear that state and show a popup. Deals are settled at once
 * by trading gems for coins in the wallet.
 */
#include "ui/PurchaseDesk.h"

#include "core/TouchDBHelper.h"
#include "core/Wallet.h"
#include "platform/IAPHelper.h"
#include "ui/HUD.h"
#include "ui/LoadingLayer.h"
#include "ui/Prompts.h"

namespace aror {

using InAppPurchase::IAPHelper;

namespace {

struct DealPrice {
    int coins;
    int gems;
};

// A price is a row of fields joined by "-": the second holds the coins received, the third the gems paid.
std::optional<DealPrice> readPrice(std::string_view price)
{
    const auto fields = split(price, '-');
    // Looks at the first character only, which is enough to reject empty fields and words.
    // "deal-500-20" reads as 500 coins for 20 gems, while "deal-500" has too few fields.
    const auto isNumber = [](const std::string& field) { return !field.empty() && field[0] >= '0' && field[0] <= '9'; };
    if (fields.size() < 3 || !isNumber(fields[1]) || !isNumber(fields[2]))
        return std::nullopt;
    return DealPrice{toInt(fields[1]), toInt(fields[2])};
}

} // namespace

void PurchaseDesk::init()
{
    spinner = LoadingLayer::create();
}

void PurchaseDesk::loadproducts()
{
    std::vector<std::string> productIds;
    for (const auto& [key, entry] : TouchDBHelper::sharedHelper().getDictionaryForKey("iaps")["data"].members())
        if (entry["iaptype"].text() == "iap")
            productIds.push_back(entry["productid"].text());

    auto& bridge = IAPHelper::sharedHelper();
    // The HUD is set as the receiver of the answers before anything is requested.
    bridge.setIAPDelegate(&HUD::commonHUD());
    bridge.setProductIdentifiers(productIds);
    bridge.requestProducts();
}

void PurchaseDesk::buyProduct(const std::string& productId)
{
    // Without a product list this only starts loading it and asks the player to try again. The id
    // isn't noted, so the purchase doesn't start by itself later.
    if (!IAPHelper::sharedHelper().productsLoaded()) {
        loadproducts();
        showAlert("Contacting store. Please try again after sometime.");
        return;
    }
    // The store may answer before the call returns, so the cover goes up first.
    productRequested = productId;
    spinner->show();
    IAPHelper::sharedHelper().buyProductIdentifier(productId);
}

void PurchaseDesk::buyDeal(const Value& deal)
{
    const auto price = readPrice(deal["price"].text());
    auto& wallet = Wallet::sharedWallet();
    if (!price) {
        // An unreadable price is only logged; the wallet stays as it is and the player sees
        // nothing.
        logWarning("a deal's price can't be read: \"{}\"", deal["price"].text());
    } else if (wallet.getGems() < price->gems) {
        // Having exactly the price is enough: 20 gems pay for a deal of 20 and leave 0.
        showStoreAlert("Not enough gems. Please buy some more");
    } else {
        wallet.addCoins(price->coins);
        wallet.addGems(-price->gems);
        showAlert("Added coins!");
        HUD::commonHUD().refreshWalletLabel();
    }
}

void PurchaseDesk::productsLoaded()
{
    // Buys only if a request is still pending. The id is copied because an answer during the call
    // may clear productRequested.
    if (const auto productId = productRequested; !productId.empty())
        IAPHelper::sharedHelper().buyProductIdentifier(productId);
}

void PurchaseDesk::productPurchased()
{
    endPurchase();
    // The popup is left to the game thread, whichever thread the answer comes on.
    runOnGameThread(weakCall(this, &PurchaseDesk::showPurchaseSuccessfulPopup));
}

void PurchaseDesk::productPurchaseFailed()
{
    if (productRequested.empty())
        logInfo("IAP Delegate: previous request, ignore this");
    endPurchase();
    runOnGameThread(weakCall(this, &PurchaseDesk::showPurchaseFailedPopup));
}

void PurchaseDesk::endPurchase()
{
    // With the id cleared, a product list that arrives later doesn't start the purchase again.
    productRequested.clear();
    spinner->hide();
}

void PurchaseDesk::showPurchaseSuccessfulPopup()
{
    showAlert("Completed purchase");
}

void PurchaseDesk::showPurchaseFailedPopup()
{
    showAlert("Couldn't complete the transaction.");
}

} // namespace aror
