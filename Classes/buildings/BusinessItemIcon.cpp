/*
 * Keeps the parts that the stocking and selling icons have in common. A derived icon calls
 * follow() with an item, feeds showProgress() from its own update(), and ends with
 * stopFollowing(), which also ends the updates. The item is held weakly, so getItem() can answer
 * null while an icon is still following.
 */
#include "buildings/BusinessItemIcon.h"

#include "buildings/StockableItem.h"
#include "core/Analytics.h"
#include "core/Wallet.h"
#include "ui/ConfirmationButton.h"
#include "ui/HUD.h"
#include "ui/HintsLayer.h"
#include "ui/Style.h"

namespace aror {

void BusinessItemIcon::init(std::string_view disc, std::string_view captionText)
{
    BuildingAlertIcon::init();
    setDisc(disc);
    label = addText("", Fonts::Button, height() / 2);
    caption = addText(captionText, Fonts::BodyTitle, height() / 6);
    caption->setVisible(false);
}

void BusinessItemIcon::follow(const Ref<StockableItem>& next)
{
    // The new item is stored before the comparison, so restoreLook() already sees it and shows the
    // caption.
    if (std::exchange(item, next).lock() != next)
        restoreLook();
    setIcon(Sprite::create(next->getThumbName()), false);
    turnDisc();
    scheduleUpdate();
}

void BusinessItemIcon::stopFollowing()
{
    item.reset();
    label->setText("");
    hideTray();
    unscheduleUpdate();
    restoreLook();
}

float BusinessItemIcon::showProgress(int secondsLeft, int seconds)
{
    // A reward or a new worker may have shortened the time since it began.
    const double percentLeft = std::clamp(100.0 * secondsLeft / seconds, 0.0, 100.0);
    // With 30 of 120 seconds left, percentLeft is 25 and the label reads 75%.
    label->setText(fmt::format("{}%", static_cast<int>(100 - percentLeft)));
    showPrice(secondsLeft);
    return static_cast<float>(percentLeft);
}

void BusinessItemIcon::speedUp(int secondsLeft, void (*pay)(StockableItem&))
{
    const auto tapped = getItem();
    if (!Wallet::sharedWallet().willBeAbleToSpendGems(Wallet::getGemCostForTime(secondsLeft))) {
        Analytics::getInstance().trackEvent(
            fmt::format("tried to stock {} instantly but not enough gems", tapped->getItemKey()));
        HUD::commonHUD().showShop();
        return;
    }
    caption->setVisible(false);
    spin();
    // The lambda holds the item strongly, so it outlives the wait even if the icon has moved on to
    // another item.
    beginSpeedUp([tapped, pay] { pay(*tapped); });
}

void BusinessItemIcon::restoreLook()
{
    BuildingAlertIcon::restoreLook();
    caption->setVisible(!item.expired());
}

void BusinessItemIcon::pointAtSpeedUpButton()
{
    const auto& button = getSpeedUpButton();
    HintsLayer::sharedLayer()
        .showNodePointer(button, {button->width() + 10, button->height() + 10}, 135)
        ->setScaleY(-1);
}

} // namespace aror
