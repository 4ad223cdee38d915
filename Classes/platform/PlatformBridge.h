#pragma once

#include "Prelude.h"

// The small services of the device: pages, mail, the quit dialog, its ids and its network.
namespace aror {

void OpenURL(const std::string& address);
// Opens the app's store page.
void RedirectApp();
void openEmailComposer(const std::string& address);
void quitAlertDialog();

// Empty when the platform does not tell.
std::string getBuildVersion();

// These two ask the platform and keep its answer in the settings, where the backend client finds it.
void getOpenUDID();
void getGCMRegistrationID();
void setGCMRegistrationID(const std::string& token);

namespace ReachabilityWrapper {
bool getReachability();
} // namespace ReachabilityWrapper

} // namespace aror
