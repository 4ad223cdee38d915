/*
 * Passes purchases and restores to the Java layer and credits what was bought. The product list
 * and the delegate have no effect here: their methods only log, and getIAPDelegate answers null.
 * creditPurchase stands apart and is called by BackendServer once the server has accepted a
 * receipt.
 */
#include "platform/IAPHelper.h"

#include "core/GameState.h"
#include "core/SettingKeys.h"
#include "core/Wallet.h"
#include "platform/BackendServer.h"
#include "platform/JavaLayer.h"
#include "platform/Natives.h"
#include "seasonal/ElfFactory.h"

namespace aror::InAppPurchase {

IAPHelper& IAPHelper::sharedHelper()
{
    logDebug("returning shared IAPHelper instance");
    return singleton<IAPHelper>();
}

void IAPHelper::buyProductIdentifier(const std::string& productId)
{
    // Gives the Java layer the player's id before the purchase begins; an unregistered player has
    // none to give.
    if (!settings().getText(Setting::PlayerId).empty())
        BackendServer::sharedBackend().setPlayerID();
    // If the call cannot be made, the failure is scheduled so that it follows this method's
    // return. The id is captured by copy, as the caller's string may be gone by then.
    if (!java::call("iappurchase", {productId}))
        scheduleOnce("no store", 0, [productId] { natives::productpurchasefail(productId); });
    logDebug("IAPHelper buyProductIdentifier");
}

void IAPHelper::restoreTransactions()
{
    java::call("tryconsume");
    logDebug("IAPHelper restoreTransactions");
}

// Answers true without asking the store; platformHasProducts does ask.
bool IAPHelper::productsLoaded()
{
    logDebug("IAPHelper productsLoaded");
    return true;
}

bool IAPHelper::platformHasProducts()
{
    return java::ask("productsLoaded");
}

void IAPHelper::setProductIdentifiers(const std::vector<std::string>&)
{
    logDebug("IAPHelper setProductIdentifiers");
}

void IAPHelper::setIAPDelegate(IAPDelegate*)
{
    logDebug("IAPHelper setIAPDelegate");
}

IAPDelegate* IAPHelper::getIAPDelegate()
{
    logDebug("IAPHelper getIAPDelegate");
    return nullptr;
}

void IAPHelper::requestProducts()
{
    logDebug("IAPHelper requestProducts");
}

void IAPHelper::registeredTransaction(const std::string&)
{
    logDebug("IAPHelper registeredTransaction");
}

void IAPHelper::registerSavedTransactions()
{
    logDebug("IAPHelper registerSavedTransactions");
}

void creditPurchase(int coins, int gems, int elixirs)
{
    // The amounts are copied because this may run later, once the state is loaded.
    GameState::whenLoaded([=] {
        Wallet::sharedWallet().addAll(coins, gems, elixirs);
        if (elixirs > 0)
            ElfFactory::defaultFactory().spawnNewIAPElves(elixirs);
        // Saving comes last, to include both the wallet's change and the new elves.
        GameState::sharedState().save();
    });
}

} // namespace aror::InAppPurchase
