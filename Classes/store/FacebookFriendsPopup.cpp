/*
 * Keeps two friend lists in the same frame, of which one is visible at a time. The tables read
 * their rows from the popup's two members, so refresh first replaces those and then reloads the
 * tables.
 */
#include "store/FacebookFriendsPopup.h"

#include "platform/FBManager.h"
#include "store/FacebookFriendCell.h"
#include "ui/ControlsManager.h"

namespace aror {

void FacebookFriendsPopup::init()
{
    UIOverlay::init(OverlaySize::WideList);
    setTitleMessage("Friends");
    readFriends();
    playingTable = addFriendList(playingFriends, true);
    nonPlayingTable = addFriendList(nonPlayingFriends, false);
    nonPlayingTable->setVisible(false);
    ControlsManager::defaultManager().registerControl(crossButton, "cid-hirepopup-close");
}

void FacebookFriendsPopup::readFriends()
{
    playingFriends = FBManager::sharedManager().getGameFriends();
    nonPlayingFriends = FBManager::sharedManager().getNonPlayingFriends();
}

// The list follows `friends`, which must be one of the popup's own.
Ref<TableView> FacebookFriendsPopup::addFriendList(const Value& friends, bool playing)
{
    // Both callbacks hold a reference to `friends`, so they see what readFriends stores later. A
    // temporary list would be gone by the time the table asks for its rows.
    return addList<FacebookFriendCell>(
        PersonCell::listFrame(), PersonCell::RowSize, [&friends] { return friends.size(); },
        [&friends, playing](FacebookFriendCell& cell, int row) { cell.setFriend(friends.at(row), playing); });
}

void FacebookFriendsPopup::refresh()
{
    readFriends();
    if (playingFriends.size() == 0 && nonPlayingFriends.size() == 0)
        return hide();
    // The hidden table is reloaded too, so friendsToggle can show it without reading anything
    // again.
    playingTable->reloadData();
    nonPlayingTable->reloadData();
}

void FacebookFriendsPopup::friendsToggle(int selectedIndex)
{
    // Any other index leaves the lists as they are, where the two lines below would hide both.
    if (selectedIndex != 0 && selectedIndex != 1)
        return;
    playingTable->setVisible(selectedIndex == 1);
    nonPlayingTable->setVisible(selectedIndex == 0);
}

} // namespace aror
