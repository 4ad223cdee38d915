#pragma once

#include "Prelude.h"

namespace aror {

// The social side of the player's account: the gifts that wait to be claimed and the shares counted on each channel.
// It turns the backend's replies into credits and notifications.
class SocialManager : public Object {
public:
    static SocialManager& sharedManager();
    void init();

    const std::string& getPlayerId() const { return playerId; }
    void setPlayerId(std::string id) { playerId = std::move(id); }

    // Gift records by their ids.
    const Dictionary<Value>& getPendingGifts() const { return pendingGifts; }
    void addPendingGifts(const Value& gifts);
    void claimPendingGifts();
    void giftsClaimed();
    void failedToClaimGifts();

    // The channels are "facebook", "twitter", "email" and "sms".
    void shareViaChannel(const std::string& channel);
    void refreshChannelStats(const Value& reply);
    void gotShareReward(int gems);
    int getfbShares() const { return fbShares; }
    int gettwitterShares() const { return twitterShares; }
    int getemailShares() const { return emailShares; }
    int getsmsShares() const { return smsShares; }

    void rateApp();
    void likePage();
    void giveFeedback(const std::string& address);

private:
    void shareCompleted(const Notification& posted);

    std::string playerId;
    Dictionary<Value> pendingGifts;
    int fbShares = 0;
    int twitterShares = 0;
    int emailShares = 0;
    int smsShares = 0;
};

} // namespace aror
