#pragma once

#include "Prelude.h"

namespace aror {

// The bridge to the social network, whose login and posts the Java layer performs. This platform supplies no friend
// lists, photos or invitations: those stay empty unless someone sets them.
class FBManager : public Object {
public:
    static FBManager& sharedManager();

    bool isAuthenticated();
    bool isLoggedInAlready();
    bool hasPublishPermissions();

    // These two answer whether the request could be made at all; its outcome is a notification.
    bool loginFacebook();
    bool logoutFacebook();
    void requestPublishPermissions();
    void requestFriends();
    void requestLocalUserInfo();
    void requestPlayingFriends();

    // Open-graph stories, each about the object with that open-graph id.
    void postObjectiveComplete(const std::string& id) { postToOpenGraph(id, "complete", "objective"); }
    void postLevelReach(const std::string& id) { postToOpenGraph(id, "reach", "level"); }
    void postBuildingConstruct(const std::string& id) { postToOpenGraph(id, "build", "building"); }
    void postBuildingUnlock(const std::string& id) { postToOpenGraph(id, "unlock", "building"); }
    void postItemStock(const std::string& id) { postToOpenGraph(id, "stock", "item"); }
    void postCharacterUnlock(const std::string& id) { postToOpenGraph(id, "unlock", "character"); }
    void postCharacterActionPerform(const std::string& id) { postToOpenGraph(id, "perform", "character_action"); }
    void postItemSell(const std::string& id) { postToOpenGraph(id, "sell", "item"); }

    // Arrays of friend records.
    const Value& getGameFriends() const { return gameFriends; }
    void setGameFriends(Value friends) { gameFriends = std::move(friends); }
    const Value& getNonPlayingFriends() const { return nonPlayingFriends; }
    void setNonPlayingFriends(Value friends) { nonPlayingFriends = std::move(friends); }
    bool getGameFriendsLoaded() const { return gameFriendsLoaded; }
    void setGameFriendsLoaded(bool loaded) { gameFriendsLoaded = loaded; }
    void reset();

    // Empty for a friend whose player id is unknown, which on this platform is every one.
    std::string getPlayerIdForFBId(const std::string& facebookId) const { return playerIds.get(facebookId); }
    void setPlayerIds(Dictionary<std::string> byFacebookId) { playerIds = std::move(byFacebookId); }

    std::string fbUserId() const { return {}; }
    std::string fbUserFullName() const { return {}; }
    std::string getUserToken() const { return {}; }
    Ref<Sprite> getProfilePhoto(const std::string& /*facebookId*/) { return nullptr; }
    void cancelRequestForProfilePhoto(const std::string& /*facebookId*/) {}
    void inviteFriend(const std::string& /*facebookId*/) {}
    void inviteFriends() {}
    void playerIdReceivedForFBId(const std::string& /*playerId*/, const std::string& /*facebookId*/) {}

    // The Java layer's reports, once they have reached the game thread.
    void postFbDidLoginNotification();
    void postFbDidFailNotification();
    void postFbDidLogoutNotification();

private:
    void postToOpenGraph(const std::string& id, std::string_view verb, const std::string& objectKey);

    Value gameFriends;
    Value nonPlayingFriends;
    bool gameFriendsLoaded = false;
    Dictionary<std::string> playerIds;
};

} // namespace aror
