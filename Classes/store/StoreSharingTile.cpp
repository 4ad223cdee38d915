/*
 * Lays out a channel's picture, title, reward and share button on a store card. The button and a
 * tap on the tile both end in activate, which passes the current channel to the social manager.
 */
#include "store/StoreSharingTile.h"

#include "core/Events.h"
#include "platform/SocialManager.h"
#include "store/ShareChannel.h"

namespace aror {

void StoreSharingTile::init(const std::string& channelName, int menuPriority)
{
    StoreBgTile::init(menuPriority);
    setItem(channelName);
    // Comes after setItem, as refresh needs the button made there.
    observe(Event::ShareChannelsUpdated, &StoreSharingTile::refresh);
}

void StoreSharingTile::setItem(const std::string& channelName)
{
    reset();
    channel = channelName;
    contentLayer->add(Sprite::create(ShareChannel::picture(channel)), onCard(0.12f));
    addTitle(ShareChannel::title(channel));
    const auto reward = contentLayer->add(bodyTitleText("+ 1"), onCard(-0.15f) + Point{10, 0});
    addIconBefore(*reward, StoreArt::Gem, reward->getY());

    // The reset above dropped the old menu with its button, so each layout makes a new one.
    shareButton =
        HUDButton::create(weakCall(this, &StoreSharingTile::activate), "ui-hire-button.png", "ui-stock-button-p-1.png");
    menu->add(shareButton, onCard(-0.35f))->setCentredText("Share");
}

void StoreSharingTile::activate()
{
    SocialManager::sharedManager().shareViaChannel(channel);
}

void StoreSharingTile::refresh()
{
    shareButton->setEnabled(ShareChannel::hasShares(channel));
}

} // namespace aror
