#pragma once

#include "Prelude.h"

namespace aror {

// What the HUD does about the social network: it keeps its social buttons in step, where it has any, and thanks the
// player for a like and for an invitation, once each.
class SocialEntries {
public:
    static void fbLogin();
    static void fbLogout();
    static void fbDidLikeNotification();
    static void fbInviteNotification();

    void fbDidLoginNotification();
    void fbDidLogoutNotification();
    void fbDidReceiveFriendsList();
    void giftNotification();

    Weak<MenuItem> loginButton;
    Weak<MenuItem> friendsButton;
    Weak<MenuItem> giftsButton;
};

} // namespace aror
