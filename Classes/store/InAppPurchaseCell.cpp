/*
 * Fills a list row anew for whichever product it is given, and keeps a copy of that product for
 * the buy button. Drawing and buying both read the copy, so it has to be replaced before the rest
 * is built.
 */
#include "store/InAppPurchaseCell.h"

#include "store/StoreArt.h"
#include "ui/HUDButton.h"

namespace aror {

void InAppPurchaseCell::setProductInfo(const Product& offer)
{
    constexpr float TextWidth = 175;
    reset();
    product = offer;
    title->setText(product.getTitle());
    title->shrinkToWidth(TextWidth - 10);
    subtitleLabel->setText(product.getDescription());
    subtitleLabel->shrinkToWidth(TextWidth);
    thumbnail = contentLayer->add(Sprite::create(getThumbnailPicture()), {30, 28.5});
    contentLayer->add(bodyText(std::to_string(product.getAmount()), 16, {46, 57, 28}), {30, 8});

    const auto button =
        HUDButton::create(weakCall(this, &InAppPurchaseCell::buy), "ui-hud-bottom-slider-main-button.png",
                          "ui-hud-bottom-slider-main-button-overlay.png");
    menu->add(button, {30, 0})->setCentredText(product.getCostText() + (product.isPack() ? "" : " gems"));
}

std::string_view InAppPurchaseCell::getThumbnailPicture() const
{
    // Asked first, since an elf pack may also count as a pack and would then get the gem picture.
    if (product.isElfPack())
        return StoreArt::Elf;
    return product.isPack() ? "ui-popup-thumbnail-gems.png" : "ui-popup-thumbnail-coins.png";
}

} // namespace aror
