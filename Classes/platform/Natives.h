#pragma once

#include <optional>
#include <string>

// What the Java layer calls in the game. The names are those of its native methods, spelling included.
namespace aror::natives {

// From any thread; they take effect on the next frame.
void onTouchDBReplicateComplete();
void nativeFbDidLogin();
void nativeFbDidFailLogin();
void nativeFbDidLogout();

// On the game thread only; they act at once.
void onTouchDBReplicateFailed(const std::optional<std::string>& reason);
void productpurchasesuccess(const std::string& productId);
void productpurchasefail(const std::string& productId);
void purchaseverified(int coins, int gems, int elixirs);
void onRecieveLocalNotification(const std::string& objectKey, const std::string& kind);
void setNativeGCMID(const std::string& pushId);

} // namespace aror::natives
