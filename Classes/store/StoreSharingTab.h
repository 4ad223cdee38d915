#pragma once

#include "Prelude.h"

namespace aror {

// One channel of the older store's sharing page: a card that is a button, grey while the channel has no shares.
class StoreSharingTab : public Node {
public:
    static Ref<StoreSharingTab> create(const std::string& channelName, int menuPriority)
    {
        return make<StoreSharingTab>(channelName, menuPriority);
    }
    void init(const std::string& channelName, int menuPriority);

private:
    Ref<Sprite> makeCard(bool grey) const;
    void share() const;
    void refresh();

    std::string channel;
    Ref<MenuItemSprite> shareButton;
};

} // namespace aror
