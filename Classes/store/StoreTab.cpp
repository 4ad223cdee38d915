/*
 * Sets up the card, the highlight and the price line that the older store's tiles share. A derived
 * tile must run this init before it adds its own pieces, as they are placed by the card's size.
 */
#include "store/StoreTab.h"

namespace aror {

void StoreTab::init()
{
    background = Sprite::create(StoreArt::Card);
    setContentSize(background->getContentSize());
    add(background, getContentSize().at({0.5, 0.52}));
    selectionOverlay = add(Sprite::create("ui-shops-image-tray-overlay.png"), middle(), 10);
    selectionOverlay->setVisible(false);
}

void StoreTab::setSecondTarget(Callback callback)
{
    if (callback)
        secondTarget = std::move(callback);
}

void StoreTab::addPrice(std::string_view text, float y, std::string_view icon)
{
    add(Sprite::create("ui-store-items-price-tray.png"), {width() / 2 - 2, 26}, 2);
    const auto label = add(subtitleText(text), {width() / 2, y}, 3);
    if (!icon.empty())
        centreTogether(*label, *add(Sprite::create(icon), {label->right().x + 5, 26}, Anchor::Left, 3));
}

void StoreTab::centreTogether(Node& first, Node& second) const
{
    // On a card 150 wide, a pair from 60 to 110 moves by (150 - 60 - 110) / 2 = -10, to 50 and
    // 100.
    const Point shift{(width() - first.left().x - second.right().x) / 2, 0};
    first.moveBy(shift);
    second.moveBy(shift);
}

} // namespace aror
