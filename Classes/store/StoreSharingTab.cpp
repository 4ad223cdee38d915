/*
 * Makes a whole card into a button with three looks: normal, pressed and grey. Each look is a
 * separate card from makeCard, and the button picks among them. refresh switches the button on or
 * off by the channel's shares, once at the start and again whenever the share channels are
 * updated.
 */
#include "store/StoreSharingTab.h"

#include "core/Events.h"
#include "platform/SocialManager.h"
#include "store/ShareChannel.h"
#include "store/StoreArt.h"
#include "ui/CustomMenu.h"

namespace aror {

void StoreSharingTab::init(const std::string& channelName, int menuPriority)
{
    // Set before the first makeCard, which reads it for the picture and the title.
    channel = channelName;
    const auto pressed = makeCard(false);
    pressed->add(Sprite::create("ui-share-image-window-overlay.png"), pressed->middle());
    shareButton = MenuItemSprite::create(makeCard(false), pressed, weakCall(this, &StoreSharingTab::share));
    shareButton->setDisabledImage(makeCard(true));

    setAnchor(Anchor::Centre);
    setContentSize(shareButton->getContentSize());
    add(CustomMenu::create(menuPriority), Point{})->add(shareButton, middle());
    // Sets the right look at once, as the event may not come for a while.
    refresh();
    observe(Event::ShareChannelsUpdated, &StoreSharingTab::refresh);
}

Ref<Sprite> StoreSharingTab::makeCard(bool grey) const
{
    const auto sprite = [grey](std::string_view picture) {
        return grey ? greySprite(picture) : Sprite::create(picture);
    };
    auto card = sprite(StoreArt::Card);
    card->add(sprite(ShareChannel::picture(channel)), card->middle());
    const auto title = card->add(bodyTitleText(ShareChannel::title(channel)), {card->width() / 2, card->height() - 23});
    const auto gem = card->add(sprite("ui-share-gems.png"), {30, 22}, Anchor::Left);
    const auto reward = card->add(subtitleText("+ 1"), gem->right() + Point{5, -4}, Anchor::Left);
    // Text is greyed by its colour, unlike the pictures, which come from greySprite.
    for (const auto& label : {title, reward})
        label->setColor(grey ? Color{200, 200, 200} : Color::White);
    return card;
}

void StoreSharingTab::share() const
{
    SocialManager::sharedManager().shareViaChannel(channel);
}

void StoreSharingTab::refresh()
{
    shareButton->setEnabled(ShareChannel::hasShares(channel));
}

} // namespace aror
