/*
 * Forwards login, permission and profile requests to the Java layer by method name, and turns its
 * reports into game events. A request tells at most whether the call could be made; a login's or
 * logout's outcome arrives later through a post...Notification method, which posts the event for
 * listeners.
 */
#include "platform/FBManager.h"

#include "core/Events.h"
#include "platform/JavaLayer.h"

namespace aror {
namespace {

// A build without the social network is no fault, so its absence is not logged.
bool ask(const char* method)
{
    return java::ask(method, java::IfMissing::KeepQuiet);
}

bool request(const char* method)
{
    return java::call(method, {}, java::IfMissing::KeepQuiet);
}

} // namespace

FBManager& FBManager::sharedManager()
{
    return singleton<FBManager>();
}

bool FBManager::isAuthenticated()
{
    return ask("isAuthenticated");
}

bool FBManager::isLoggedInAlready()
{
    return ask("isLoggedInAlready");
}

bool FBManager::hasPublishPermissions()
{
    return ask("hasPublishPermissions");
}

bool FBManager::loginFacebook()
{
    return request("loginFacebook");
}

bool FBManager::logoutFacebook()
{
    return request("logoutFacebook");
}

void FBManager::requestPublishPermissions()
{
    request("requestPublishPermissions");
}

void FBManager::requestFriends()
{
    request("requestFriends");
}

void FBManager::requestLocalUserInfo()
{
    request("requestLocalUserInfo");
}

void FBManager::requestPlayingFriends()
{
    request("requestPlayingFriends");
}

void FBManager::reset()
{
    gameFriends = {};
    nonPlayingFriends = {};
}

void FBManager::postFbDidLoginNotification()
{
    // Asked for before the event goes out, so the request has been made by the time listeners
    // react.
    requestLocalUserInfo();
    post(Event::FBDidLogin);
}

void FBManager::postFbDidFailNotification()
{
    post(Event::FBLoginFailed);
}

void FBManager::postFbDidLogoutNotification()
{
    // The friend lists are emptied first, so listeners to the logout no longer find them.
    reset();
    post(Event::FBDidLogout);
}

void FBManager::postToOpenGraph(const std::string& id, std::string_view verb, const std::string& objectKey)
{
    // The verb "unlock" gives "me/vavedazazaror:unlock"; the object's kind travels separately, as
    // objectKey.
    const std::string path = fmt::format("me/vavedazazaror:{}", verb);
    logDebug("FACEBOOK: calling postToOpenGraph from FBManager --- ogid = {}, ogpath = {}, ogkey = {}", id, path,
             objectKey);
    // Without a login the story is dropped, not kept for later.
    if (!isLoggedInAlready())
        logDebug("FACEBOOK: postToOpenGraph method *** Not Logged In!!");
    else if (java::call("postToOpenGraph", {id, path, objectKey}))
        logDebug("FACEBOOK: postToOpenGraph method *** Already Logged In!!");
}

} // namespace aror
