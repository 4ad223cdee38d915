/*
 * Builds the icon in layers around a replaceable disc and runs its looping effects, while
 * subclasses add their own picture, texts and shade. init() has to come first, since it makes the
 * overlay, tray and button that the other methods use without a null check. A speed-up hides the
 * tray, fades the icon for two seconds, then restores its look and runs the payment.
 */
#include "buildings/BuildingAlertIcon.h"

#include "core/GameUtils.h"
#include "core/User.h"
#include "core/Wallet.h"
#include "ui/ConfirmationButton.h"

namespace aror {

namespace {

// Tags by which a running action is stopped later. TurnAction serves on two nodes: the disc in
// turnDisc() and the whole icon in spin().
constexpr int SpeedUpAction = 1;
constexpr int TurnAction = 2;
constexpr double SpeedUpTime = 2;

// From back to front. The disc is at -1.
enum Order { TrayOrder = -2, IconOrder = 1, ShadeOrder, ShineOrder, TextOrder };
constexpr int ShadeTag = 1;

Action turning(double secondsPerTurn)
{
    return act::forever(act::rotateBy(secondsPerTurn, 360));
}

} // namespace

void BuildingAlertIcon::init()
{
    setDisc("ui-hud-stock-tray-stocking-idle.png");
    setSelectedImage(Sprite::create("ui-hud-stock-icon-p.png"));
    shine = add(Sprite::create("ui-stock-tray-shine.png"), middle(), ShineOrder);
    blinkOverlay = add(Sprite::create("ui-hud-stock-tray-overlay.png"), middle(), TextOrder);
    blinkOverlay->setVisible(false);
    addTray();
}

void BuildingAlertIcon::addTray()
{
    tray = add(Sprite::create("vrl-ui-instant_finish-tray.png"), Point{20, 12}, Point{0, 0.05}, TrayOrder);
    speedUpButton =
        ConfirmationButton::create("vrl-ui-instant_finish-button.png", "vrl-ui-instant_finish-button-overlay.png");
    speedUpButton->setSprite("vrl-ui-instant_finish-gem.png");
    speedUpButton->place({tray->width() - 5, tray->height() / 2}, Anchor::Right);
    speedUpButton->getButtonSprite()->setScale(1);
    speedUpButton->getButtonSprite()->moveBy({0, -6});
    speedUpButton->getLabel()->moveBy({0, -7});
    speedUpButton->getLabel1()->setY(speedUpButton->getLabel()->getY());
    tray->add(Menu::create({speedUpButton}), Point{});
    showPrice(0);
    hideTray();
}

void BuildingAlertIcon::showPrice(int secondsLeft)
{
    const std::string price = std::to_string(Wallet::getGemCostForTime(secondsLeft));
    // Subclasses may call this every frame, so an unchanged price leaves the labels alone.
    if (price == speedUpButton->getLabel()->getText())
        return;
    speedUpButton->setText(price);
    for (const auto& label : {speedUpButton->getLabel(), speedUpButton->getLabel1()})
        label->setScale(std::min(label->getScale(), 0.9f));
}

void BuildingAlertIcon::setDisc(std::string_view picture)
{
    setNormalImage(Sprite::create(picture));
    getNormalImage()->place(middle(), Anchor::Centre);
}

// The turning runs on the disc node, so it ends when setDisc() replaces that node and has to be
// started again afterwards.
void BuildingAlertIcon::turnDisc(double secondsPerTurn)
{
    getNormalImage()->stopActionByTag(TurnAction);
    getNormalImage()->runAction(turning(secondsPerTurn), TurnAction);
}

void BuildingAlertIcon::setIcon(const Ref<Node>& node, bool animate)
{
    if (node)
        GameUtils::resizeNodeToFitFrame({30, 30}, node);
    placeIcon(node, animate);
}

void BuildingAlertIcon::placeIcon(const Ref<Node>& node, bool animate)
{
    // The old picture goes first, so that there is one at most. A null node leaves the icon
    // without a picture.
    if (icon)
        icon->removeFromParent();
    icon = add(node, middle(), IconOrder);
    if (!icon || !animate)
        return;
    // The pulse is relative to the scale the picture arrives with, so any resizing has to happen
    // before. A picture at 0.5 swells to 0.65, returns, and rests for 1.5 seconds.
    const float scale = icon->getScale();
    icon->runAction(
        act::forever(act::sequence({act::scaleTo(0.2, scale * 1.3f), act::scaleTo(0.1, scale), act::delay(1.5)})));
}

// Needs a picture in place, because the shade copies its position and scale.
Ref<ProgressBar> BuildingAlertIcon::addShade(std::string_view picture)
{
    removeChildByTag(ShadeTag);
    auto shade = add(ProgressBar::create(picture), icon->getPosition(), ShadeOrder);
    shade->setTag(ShadeTag);
    shade->setScale(icon->getScale());
    shade->setColor({80, 80, 80});
    shade->setOpacity(150);
    shade->setMidpoint(Anchor::Top);
    shade->setChangeRate({0, 1});
    shade->setPercentage(100);
    return shade;
}

Ref<Label> BuildingAlertIcon::addText(std::string_view text, std::string_view font, float y)
{
    return add(Label::bitmap(text, font, 0, Align::Centre), Point{width() / 2, y}, TextOrder);
}

void BuildingAlertIcon::toggleTray()
{
    if (User::defaultUser().getLevel() < 2)
        return;
    if (isTrayShown())
        hideTray();
    else
        showTray();
}

void BuildingAlertIcon::setWillBlink(bool blinks)
{
    willBlink = blinks;
    // Stopping the old loop first keeps repeated calls from stacking several, and hiding covers a
    // loop that was stopped while the overlay showed.
    blinkOverlay->stopAllActions();
    blinkOverlay->setVisible(false);
    if (blinks)
        blinkOverlay->runAction(
            act::forever(act::sequence({act::delay(0.5), act::show(), act::delay(0.3), act::hide(), act::delay(1)})));
}

void BuildingAlertIcon::beginSpeedUp(Callback pay)
{
    setEnabled(false);
    hideTray();
    audio().playEffect("ShopCoinsGemsSpent.caf");
    runAction(act::fadeOut(SpeedUpTime), SpeedUpAction);
    // This action has no tag, so restoreLook() cannot cancel it. The look comes back before `pay`
    // runs, through the subclass's override if there is one.
    runAction(act::after(SpeedUpTime, [this, pay = std::move(pay)] {
        restoreLook();
        pay();
    }));
}

void BuildingAlertIcon::spin()
{
    runAction(turning(0.25), TurnAction);
}

void BuildingAlertIcon::restoreLook()
{
    stopActionByTag(SpeedUpAction);
    stopActionByTag(TurnAction);
    setOpacity(255);
    // Stopping the spin leaves the icon at whatever angle it had reached.
    setRotation(0);
    setEnabled(true);
}

} // namespace aror
