/*
 * Lays out one product on a store card and buys it on a tap. init keeps its own copy of the
 * product, which the helpers and the later tap read.
 */
#include "store/StoreIAPTab.h"

namespace aror {

void StoreIAPTab::init(const Product& offer)
{
    StoreTab::init();
    product = offer;
    addIAPThumbnail();
    add(bodyTitleText(product.getTitle()), {width() / 2, height() - 20}, 2)->shrinkToWidth(width() - 20);
    addAmount();
    addPrice(product.getCostText(), 24, product.isPack() ? "" : StoreArt::Gem);
}

void StoreIAPTab::addIAPThumbnail()
{
    const auto picture = add(Sprite::create(product.getPicture()), {75, 112});
    if (!product.isElfPack())
        return;
    picture->setPosition(background->getPosition());
    add(Sprite::create(StoreArt::Ribbon), background->getPosition(), 1);
}

void StoreIAPTab::addAmount()
{
    // The icon and the number are first set side by side, then moved as a pair to the middle.
    const auto icon = add(Sprite::create(product.getAmountIcon()), {width() / 2, 60}, Anchor::Left, 3);
    const Point place{icon->right().x + 5, product.isElfPack() ? 55 : 58};
    centreTogether(*icon, *add(subtitleText(std::to_string(product.getAmount())), place, Anchor::Left, 3));
}

void StoreIAPTab::activate()
{
    product.buy();
    // Runs as soon as buy returns, without asking how it went.
    if (const auto callback = secondTarget)
        callback();
}

} // namespace aror
