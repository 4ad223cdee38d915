#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// The friends who play.
class FacebookFriendsPopup : public UIOverlay {
public:
    static Ref<FacebookFriendsPopup> create();
};

} // namespace aror
