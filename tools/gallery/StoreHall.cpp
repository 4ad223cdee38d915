/*
 * Shows the two stores, page by page, and the popups for purchases, friends and gifts. A page is
 * reached either by a method called on the new window before it is shown, or by a script that taps
 * and scrolls afterwards. Friends and gifts come from made-up records handed to the shared
 * managers just before their popup is made.
 */
#include "Gallery.h"
#include "platform/FBManager.h"
#include "platform/SocialManager.h"
#include "store/FacebookFriendsPopup.h"
#include "store/GiftsPopup.h"
#include "store/InAppPurchasePopup.h"
#include "store/NewStorePopup.h"
#include "store/Store.h"

namespace aror {
namespace {

using Popup = Ref<UIOverlay>;

// Window is deduced from the method's pointer, so the method must be declared in the very class to
// be created; an inherited one would name its base. Each call of the returned function makes a
// fresh window.
template <class Window>
std::function<Popup()> page(void (Window::*turn)())
{
    return [turn] {
        const auto window = Window::create();
        std::invoke(turn, *window);
        return window;
    };
}

// Records that serve as friends and as gifts.
Value people()
{
    Value all = Value::array();
    for (const char* name : {"Ada", "Benedict Featherstonehaugh", "Cleo", "Dev"})
        all.append(Value::dictionary({{"id", name}, {"name", name}, {"sender_alias", name}}));
    return all;
}

Popup friends()
{
    FBManager::sharedManager().setGameFriends(people());
    return FacebookFriendsPopup::create();
}

Popup gifts()
{
    SocialManager::sharedManager().addPendingGifts(people());
    return GiftsPopup::create();
}

Popup olderSharing()
{
    SocialManager::sharedManager().refreshChannelStats(Value::dictionary({{"facebook", 1}, {"email", 1}}));
    // page only returns a function; the second pair of brackets runs it, once the channel stats
    // are in.
    return page(&Store::showForSharing)();
}

const Hall hall("store", "shopping.json",
                {
                    {"shops", NewStorePopup::create},
                    {"houses", NewStorePopup::create, "tap picture:ui-store-catagory-button-residences-icon-bw.png"},
                    {"packs", page(&NewStorePopup::showForIAP)},
                    {"deals", page(&NewStorePopup::showForIAP), "scroll-to \"Town Vault\"\nwait 1s"},
                    {"costumes", page(&NewStorePopup::showForCostumes)},
                    {"sharing", page(&NewStorePopup::showForSharing)},
                    {"purchase-list", InAppPurchasePopup::create},
                    {"older-store", Store::create},
                    {"older-houses", Store::create, "tap \"Houses\""},
                    {"older-treasure", Store::create, "tap \"Treasure\"\nscroll-to \"Tip Jar\"\nwait 1s"},
                    {"older-sharing", olderSharing},
                    {"friends", friends},
                    {"gifts", gifts},
                });

} // namespace
} // namespace aror
