#pragma once

#include "store/PersonCell.h"

namespace aror {

// A friend, with the button that sends a gift to one who plays or invites one who doesn't.
class FacebookFriendCell : public PersonCell {
public:
    // `record` holds the friend's "id" and "name".
    void setFriend(const Value& record, bool playing);

private:
    const std::string& getFriendId() const { return friendRecord["id"].text(); }
    std::string getPhotoEvent() const { return getFriendId() + "_image"; }
    void profilePhotoReceived();
    void giftPrompt() const;
    static void sendGift(const std::string& friendId);
    void invite() const;

    Value friendRecord;
};

} // namespace aror
