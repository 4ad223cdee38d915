/*
 * Shows one friend in a list row that is refilled for others, with a button to gift or to invite.
 * The photo is added at once if it is there, or when the friend's photo event arrives. A gift
 * passes through a prompt to sendGift, which works from the friend's id alone and not from the
 * row.
 */
#include "store/FacebookFriendCell.h"

#include "core/Wallet.h"
#include "platform/BackendServer.h"
#include "platform/FBManager.h"
#include "ui/HUD.h"
#include "ui/Prompts.h"
#include "ui/UserPrompt.h"

namespace aror {

void FacebookFriendCell::setFriend(const Value& record, bool playing)
{
    reset();
    // This has to come before the new record is stored, because the event's name is built from the
    // current friend's id: "42" gives "42_image". Otherwise the row would go on listening for its
    // former friend's photo.
    stopObserving(getPhotoEvent());
    friendRecord = record;
    setTitle(record["name"].text());
    const auto action = playing ? &FacebookFriendCell::giftPrompt : &FacebookFriendCell::invite;
    menu->add(captionButton(playing ? "GIFT" : "INVITE", weakCall(this, action)), {334, 21});

    if (FBManager::sharedManager().getProfilePhoto(getFriendId()))
        profilePhotoReceived();
    else
        observe(getPhotoEvent(), &FacebookFriendCell::profilePhotoReceived);
}

void FacebookFriendCell::profilePhotoReceived()
{
    // One photo is enough, and a repeated event would add a second picture over the first.
    stopObserving(getPhotoEvent());
    contentLayer->add(FBManager::sharedManager().getProfilePhoto(getFriendId()), PhotoPlace, 8);
}

void FacebookFriendCell::giftPrompt() const
{
    // A gift is addressed to a player id, so without one the question is not asked.
    if (FBManager::sharedManager().getPlayerIdForFBId(getFriendId()).empty())
        return;
    // By the time of the answer this row may show someone else.
    const auto yes = alertButton("Yes", [friendId = getFriendId()] { sendGift(friendId); });
    const auto question = fmt::format("Would you like to send {} 100 coins?", friendRecord["name"].text());
    HUD::commonHUD().overlayNeedsDisplay(UserPrompt::create(question, {yes, alertButton("No")}));
}

// The coins are taken once the backend has accepted the gift.
void FacebookFriendCell::sendGift(const std::string& friendId)
{
    // The id and the balance are looked up when the player answers, since both may have changed
    // while the question was open. If the id is now empty, nothing is sent.
    const std::string playerId = FBManager::sharedManager().getPlayerIdForFBId(friendId);
    const auto gift = Value::dictionary({{"type", "coins"}, {"value", BackendServer::GiftCoins}});
    if (Wallet::sharedWallet().getCoins() < BackendServer::GiftCoins)
        HUD::commonHUD().overlayNeedsDisplay(
            UserPrompt::create("You dont have enough coins to gift!", {alertButton("Ok")}));
    else if (!playerId.empty())
        BackendServer::sharedBackend().sendGift(playerId, gift);
}

void FacebookFriendCell::invite() const
{
    FBManager::sharedManager().inviteFriend(getFriendId());
}

} // namespace aror
