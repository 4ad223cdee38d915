/*
 * Draws one product as a store card and passes a tap on to the product's own purchase. The offer
 * is stored before anything is drawn, because title, price, amount and picture are all read back
 * from it.
 */
#include "store/IAPTile.h"

#include "core/User.h"
#include "platform/QVAnalytics.h"

namespace aror {

void IAPTile::init(const Product& offer, int menuPriority)
{
    StoreBgTile::init(menuPriority);
    product = offer;
    setItem();
}

void IAPTile::setItem()
{
    reset();
    addIAPThumbnail();
    addTitle(product.getTitle());
    addPrice(product.getCostText(), product.isPack() ? "" : StoreArt::Gem);
    const auto amount =
        contentLayer->add(bodyTitleText(std::to_string(product.getAmount())), onCard(-0.17f) + Point{10, 0});
    addIconBefore(*amount, product.getAmountIcon(), onCard(-0.16f).y);
}

void IAPTile::addIAPThumbnail()
{
    const auto picture = contentLayer->add(Sprite::create(product.getPicture()), onCard(0.1f));
    if (!product.isElfPack())
        return;
    picture->setPosition(middle() + Point{0, 2});
    // Reads the picture's position, so it must follow the move above; z 1 keeps the ribbon on top.
    contentLayer->add(Sprite::create(StoreArt::Ribbon), picture->getPosition(), 1)->setScale(0.95f);
}

void IAPTile::activate()
{
    // An entry of neither kind leaves no log and starts no purchase.
    if (!product.isPack() && !product.isDeal())
        return;
    const std::string_view kind = product.isPack() ? "IAP" : "Deal";
    logEvent(fmt::format("User Tapped on {} {}", kind, product.getId()));
    logEvent(fmt::format("User Tapped on {} in Level {}", kind, User::defaultUser().getLevel()));
    product.buy();
}

} // namespace aror
