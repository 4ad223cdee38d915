/*
 * Finds the item under a finger and keeps it selected while the finger stays on it. The touch
 * handlers pass what itemAt() finds, or null, to press(), the one place where the pressed item
 * changes. An item is activated only if it is still pressed when the finger lifts.
 */
#include "engine/widgets/Menu.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/runtime/Director.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

Ref<Menu> Menu::create(const std::vector<Ref<MenuItem>>& items, int priority)
{
    auto menu = std::make_shared<Menu>();
    menu->setTouchPriority(priority);
    for (const auto& item : items)
        menu->add(item);
    return menu;
}

Menu::Menu()
{
    Node::setPosition(screenCentre());
    setTintsChildren(true);
    listenForTouches(DefaultPriority);
}

void Menu::alignItemsHorizontally(float padding)
{
    // Starts one padding short, as there is one gap fewer than items. Two items 100 wide with a
    // padding of 5 make 205, and their centres lie at -52.5 and 52.5.
    float total = -padding;
    for (const auto& item : getChildren())
        total += item->width() * item->getScaleX() + padding;
    float x = -total / 2;
    for (const auto& item : getChildren()) {
        const float itemWidth = item->width() * item->getScaleX();
        item->setPosition({x + itemWidth / 2, 0});
        x += itemWidth + padding;
    }
}

Ref<MenuItem> Menu::itemAt(Point world) const
{
    if (!menuEnabled || !isShowing() || isClippedAt(world))
        return nullptr;
    for (const auto& child : getChildren())
        if (auto item = as<MenuItem>(child);
            item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world))
            return item;
    return nullptr;
}

bool Menu::onTouchBegan(const Touch& touch)
{
    press(itemAt(touch.location));
    return !pressedItem.expired();
}

void Menu::onTouchMoved(const Touch& touch)
{
    // The nearest view is asked first, but a drag across its direction can still go to one further
    // out.
    for (auto* view = findAncestor<ScrollView>(); view; view = view->findAncestor<ScrollView>())
        if (view->isListeningForTouches() && view->isDrag(touch))
            return touchDispatcher().handOver(*this, *view);
    press(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch&)
{
    const auto item = pressedItem.lock();
    // Let go before activating, so that nothing of this menu is used once the callback has run.
    press(nullptr);
    if (item && menuEnabled && item->isShowing())
        item->activate();
}

void Menu::onTouchCancelled(const Touch&)
{
    press(nullptr);
}

void Menu::press(const Ref<MenuItem>& item)
{
    const auto former = pressedItem.lock();
    if (item == former)
        return;
    pressedItem = item;
    if (former)
        former->unselect();
    if (item)
        item->select();
}

} // namespace engine
