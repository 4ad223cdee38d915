/*
 * Reacts to social events by switching the buttons it was given and by paying one-time thanks. The
 * buttons are held weakly, so an entry that is unset or gone is passed over. Login and logout swap
 * the callback of a single button, which thus always offers the opposite step.
 */
#include "ui/SocialEntries.h"

#include "core/SettingKeys.h"
#include "core/Wallet.h"
#include "platform/FBManager.h"
#include "platform/SocialManager.h"
#include "ui/Prompts.h"

namespace aror {

namespace {

void thankOnce(std::string_view setting, std::string_view message)
{
    // The stored flag makes the thanks happen once: the first call pays 100 coins and sets it, and
    // later calls end here.
    if (settings().getBool(setting))
        return;
    showAlert(message, "Cool!");
    Wallet::sharedWallet().addCoins(100);
    settings().setBool(setting, true);
    settings().flush();
}

void setEnabled(const Weak<MenuItem>& place, bool enabled)
{
    if (const auto button = place.lock())
        button->setEnabled(enabled);
}

} // namespace

void SocialEntries::fbLogin()
{
    FBManager::sharedManager().loginFacebook();
}

void SocialEntries::fbLogout()
{
    FBManager::sharedManager().logoutFacebook();
}

void SocialEntries::fbDidLikeNotification()
{
    thankOnce(Setting::FbLikeRewarded,
              "Thanks for liking us on facebook! Have 100 coins as a token of our appreciation");
}

void SocialEntries::fbInviteNotification()
{
    thankOnce(Setting::FbInviteRewarded,
              "This pellowick world just got a little larger thanks you :). Have some coins");
}

void SocialEntries::fbDidLoginNotification()
{
    if (const auto button = loginButton.lock())
        button->setCallback(fbLogout);
}

void SocialEntries::fbDidLogoutNotification()
{
    if (const auto button = loginButton.lock())
        button->setCallback(fbLogin);
    // Logging in does not undo this; the button comes back when the friends list arrives.
    setEnabled(friendsButton, false);
}

void SocialEntries::fbDidReceiveFriendsList()
{
    setEnabled(friendsButton, true);
}

void SocialEntries::giftNotification()
{
    // Enabled exactly while gifts are pending, as of this call.
    setEnabled(giftsButton, !SocialManager::sharedManager().getPendingGifts().empty());
}

} // namespace aror
