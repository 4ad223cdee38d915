/*
 * Holds the gifts that wait and the share counts, and announces changes to them as events. A claim
 * takes two steps: claimPendingGifts() only asks the backend, and giftsClaimed() or
 * failedToClaimGifts() settles the outcome. Finished shares arrive as an event that init()
 * subscribes to, so init() must run before they can be reported to the backend.
 */
#include "platform/SocialManager.h"

#include "core/Events.h"
#include "core/SettingKeys.h"
#include "core/TouchDBHelper.h"
#include "core/Wallet.h"
#include "platform/BackendServer.h"
#include "platform/FBManager.h"
#include "platform/PlatformBridge.h"

namespace aror {

SocialManager& SocialManager::sharedManager()
{
    return singleton<SocialManager>();
}

void SocialManager::init()
{
    observe(Event::ShareCompleted, &SocialManager::shareCompleted);
}

void SocialManager::addPendingGifts(const Value& gifts)
{
    for (const Value& gift : gifts.elements())
        if (gift.isDictionary() && !pendingGifts.contains(gift["id"].text()))
            pendingGifts.set(gift["id"].text(), gift);
    // Posted even when nothing new was added.
    post(Event::GiftsReceived);
}

void SocialManager::claimPendingGifts()
{
    BackendServer::sharedBackend().claimGifts();
}

void SocialManager::giftsClaimed()
{
    // Coins are credited here and not when the claim is sent, so a failed claim gives nothing. A
    // gift worth 0 or less adds no coins but is cleared with the others.
    for (const Value& gift : pendingGifts.values())
        if (const int coins = gift["gift"]["value"].toInt(); coins > 0)
            Wallet::sharedWallet().addCoins(coins);
    // Clearing comes before the events, so observers find no gifts left, and a repeated call
    // credits nothing.
    pendingGifts.clear();
    post(Event::GiftsClaimed);
    post(Event::GiftsReceived);
}

void SocialManager::failedToClaimGifts()
{
    // The gifts stay pending, so they can be claimed again.
    post(Event::GiftsNotClaimed);
    post(Event::GiftsReceived);
}

void SocialManager::shareViaChannel(const std::string& channel)
{
    if (channel == "facebook")
        FBManager::sharedManager().inviteFriends();
    else if (channel == "email")
        giveFeedback(TouchDBHelper::sharedHelper().getDictionaryForKey("gameconfig")["feedbackEmail"].text());
}

void SocialManager::refreshChannelStats(const Value& reply)
{
    // The reply's counts replace the old ones and are not added to them.
    fbShares = reply["facebook"].toInt();
    twitterShares = reply["twitter"].toInt();
    emailShares = reply["email"].toInt();
    smsShares = reply["text"].toInt();
    post(Event::ShareChannelsUpdated);
}

void SocialManager::shareCompleted(const Notification& posted)
{
    const std::string& channel = posted.value.text();
    // The backend calls the SMS channel "text", the key that refreshChannelStats() reads too. So
    // "sms" is sent as "text", while "email" goes unchanged.
    BackendServer::sharedBackend().sharedForChannel(channel == "sms" ? "text" : channel);
}

void SocialManager::gotShareReward(int gems)
{
    if (gems > 0)
        Wallet::sharedWallet().addGems(gems);
}

void SocialManager::rateApp()
{
    RedirectApp();
}

void SocialManager::likePage()
{
    OpenURL(settings().getText(Setting::SocialPageURL, "https://vavedazazaror.example/friends"));
}

void SocialManager::giveFeedback(const std::string& address)
{
    openEmailComposer(address);
}

} // namespace aror
