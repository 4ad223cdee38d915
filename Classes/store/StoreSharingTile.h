#pragma once

#include "store/StoreBgTile.h"
#include "ui/HUDButton.h"

namespace aror {

// One channel of the free-gems page. A tap anywhere on it shares; the reward is the social manager's business.
class StoreSharingTile : public StoreBgTile {
public:
    static Ref<StoreSharingTile> create(const std::string& channelName, int menuPriority)
    {
        return make<StoreSharingTile>(channelName, menuPriority);
    }
    void init(const std::string& channelName, int menuPriority);

    void setItem(const std::string& channelName);
    void activate() override;

private:
    void refresh();

    std::string channel;
    Ref<HUDButton> shareButton;
};

} // namespace aror
