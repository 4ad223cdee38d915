/*
 * Receives the calls of the Java layer and passes each to the part of the game that handles it.
 * Facebook's outcomes are moved to the game thread, and the outcomes of purchases go through
 * GameState::whenLoaded() to the HUD. The remaining calls are forwarded directly.
 */
#include "platform/Natives.h"

#include "core/GameApp.h"
#include "core/GameState.h"
#include "core/TouchDBHelper.h"
#include "platform/FBManager.h"
#include "platform/IAPHelper.h"
#include "platform/PlatformBridge.h"
#include "ui/HUD.h"

namespace aror::natives {

void onTouchDBReplicateComplete()
{
    TouchDBHelper::onReplicateComplete();
}

void onTouchDBReplicateFailed(const std::optional<std::string>& reason)
{
    TouchDBHelper::onReplicateFailed(reason);
}

void nativeFbDidLogin()
{
    runOnGameThread([] { FBManager::sharedManager().postFbDidLoginNotification(); });
}

void nativeFbDidFailLogin()
{
    logInfo("FACEBOOK: login failed in JNI");
    runOnGameThread([] { FBManager::sharedManager().postFbDidFailNotification(); });
}

void nativeFbDidLogout()
{
    logInfo("FACEBOOK DID LOGOUT CALLED FROM ANDROID");
    runOnGameThread([] { FBManager::sharedManager().postFbDidLogoutNotification(); });
}

void productpurchasesuccess(const std::string& productId)
{
    // The id is captured by copy, because the action may run after this call has returned and the
    // caller's string is gone.
    GameState::whenLoaded([productId] { HUD::commonHUD().productPurchased(productId); });
}

void productpurchasefail(const std::string& productId)
{
    GameState::whenLoaded([productId] { HUD::commonHUD().productPurchaseFailed(productId); });
}

void purchaseverified(int coins, int gems, int elixirs)
{
    InAppPurchase::creditPurchase(coins, gems, elixirs);
}

void onRecieveLocalNotification(const std::string& objectKey, const std::string& kind)
{
    // The object's key comes first among the parameters, but the kind is what goes under "id".
    // Both are strings, so the compiler would not notice a swap.
    GameApp::sharedApplication().applicationDidReceiveLocalNotification(
        Value::dictionary({{"id", kind}, {"objectid", objectKey}}));
    logInfo("-------- Recieved notif on c++ {}, {}", objectKey, kind);
}

void setNativeGCMID(const std::string& pushId)
{
    setGCMRegistrationID(pushId);
}

} // namespace aror::natives
