#include "platform/PlatformBridge.h"

#include "core/SettingKeys.h"
#include "platform/JavaLayer.h"

namespace aror {
namespace {

// What the platform answers for an id that it does not have.
constexpr std::string_view NoId = "-none-";

} // namespace

void OpenURL(const std::string& address)
{
    java::call("openWeb", {address});
}

void RedirectApp()
{
    OpenURL(settings().getText(Setting::StorePageURL, "https://vavedazazaror.example/get"));
}

void openEmailComposer(const std::string& address)
{
    java::call("openEmailComposer", {address});
}

void quitAlertDialog()
{
    java::call("quitAlertDialog");
}

std::string getBuildVersion()
{
    return java::fetch("buildVersion").value_or("");
}

void getOpenUDID()
{
    const auto id = java::fetch("getOUDID");
    if (!id)
        return;
    logDebug("-------- received OpenUDID: {}", *id);
    const std::string stored = settings().getText(Setting::OpenUdid);
    if (stored.empty())
        logDebug("-------- setting OpenUDID: {}", *id);
    else if (*id != stored && *id != NoId)
        logDebug("-------- OpenUDID changed: {} -> {}", stored, *id);
    else
        return;
    settings().setText(Setting::OpenUdid, *id);
    settings().flush();
}

void getGCMRegistrationID()
{
    const auto id = java::fetch("getRegID");
    if (!id)
        return;
    // The token addresses this device, so the log only tells whether there is one.
    logDebug("-------- gcm registration id is {}", *id == NoId ? NoId : "known");
    if (*id != NoId)
        setGCMRegistrationID(*id);
}

void setGCMRegistrationID(const std::string& token)
{
    if (token == settings().getText(Setting::PushToken))
        return;
    settings().setBool(Setting::PushEnabled, true);
    settings().setText(Setting::PushToken, token);
    // The backend learns the new token from the next registration.
    if (settings().getBool(Setting::RegisteredWithServer))
        settings().setBool(Setting::RegisteredWithServer, false);
    settings().flush();
}

bool ReachabilityWrapper::getReachability()
{
    return java::ask("isNetworkAccessible");
}

} // namespace aror
