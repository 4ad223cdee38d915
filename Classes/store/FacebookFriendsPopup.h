#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// Lists the friends who play, so that they can be sent gifts. The list of those who don't, to be invited, lies hidden
// in the same place.
class FacebookFriendsPopup : public UIOverlay {
public:
    static Ref<FacebookFriendsPopup> create() { return make<FacebookFriendsPopup>(); }
    void init();

    // Closes when there are no friends left to list.
    void refresh() override;
    // For a two-state switch: 1 shows the friends who play, 0 the others.
    void friendsToggle(int selectedIndex);

private:
    void readFriends();
    Ref<TableView> addFriendList(const Value& friends, bool playing);

    Value playingFriends;
    Value nonPlayingFriends;
    Ref<TableView> playingTable;
    Ref<TableView> nonPlayingTable;
};

} // namespace aror
