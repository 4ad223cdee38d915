/*
 * Keeps a row of buttons centred on the tray and brings the tray in and out of view. show and hide
 * slide the tray itself, while inflate and deflate scale its buttons. Each of these four first
 * stops the tray's running actions, so the latest call wins. The enabled flag also decides whether
 * the row glides or jumps when a button is added or removed.
 */
#include "ui/IconTray.h"

namespace aror {

namespace {

constexpr float Gap = 10;
constexpr double SlideTime = 0.5;
constexpr double ButtonTime = 0.25;

float scaledWidth(const MenuItem& item)
{
    return item.width() * item.getScaleX();
}

} // namespace

Ref<IconTray> IconTray::create()
{
    return make<IconTray>();
}

void IconTray::init()
{
    menu = add(CustomMenu::create(Menu::DefaultPriority), Point{});
    setVisible(false);
}

void IconTray::setTakesTouches(bool takes)
{
    if (std::exchange(enabled, takes) != takes)
        menu->setEnabled(takes);
}

void IconTray::show()
{
    stopAllActions();
    setVisible(true);
    disable();
    // Touches come back only after the slide, and a hide in the meantime cancels that step too.
    runAction(act::sequence({act::moveTo(SlideTime, {getX(), 30}), act::call(this, &IconTray::enable)}));
}

void IconTray::hide()
{
    stopAllActions();
    disable();
    runAction(act::sequence({act::moveTo(SlideTime, {getX(), -100}), act::hide()}));
}

void IconTray::inflate()
{
    stopAllActions();
    setVisible(true);
    scaleMenuItems(1);
    enable();
}

void IconTray::deflate()
{
    stopAllActions();
    disable();
    scaleMenuItems(0);
    setVisible(false);
}

void IconTray::scaleMenuItems(float scale)
{
    for (const auto& item : items)
        item->runAction(act::scaleTo(ButtonTime, scale));
}

void IconTray::addMenuItem(const Ref<MenuItem>& item)
{
    items.push_back(menu->add(item, Point{}));
    buttonHeight = item->height();
    layoutItems(enabled);
}

void IconTray::removeMenuItem(const Ref<MenuItem>& item)
{
    if (!item)
        return;
    // The button stays in items, so once it is visible again the next layout gives it back its old
    // place.
    item->setVisible(false);
    layoutItems(enabled);
}

void IconTray::removeMenuItemByTag(int tag)
{
    removeMenuItem(as<MenuItem>(menu->getChildByTag(tag)));
}

void IconTray::layoutItems(bool animated)
{
    auto row = items;
    std::erase_if(row, [](const auto& item) { return !item->isVisible(); });
    // Starting at minus one gap leaves gaps only between buttons. Two buttons 40 wide make 90, so
    // x starts at -45 and the centres fall at -25 and 25.
    float rowWidth = -Gap;
    for (const auto& item : row)
        rowWidth += scaledWidth(*item) + Gap;

    float x = -rowWidth / 2;
    for (const auto& item : row) {
        const Point target{x + scaledWidth(*item) / 2, 0};
        x += scaledWidth(*item) + Gap;
        if (animated) {
            item->stopAllActions();
            item->runAction(act::moveTo(ButtonTime, target));
        } else {
            item->setPosition(target);
        }
    }
}

} // namespace aror
