/*
 * Listens for touches at the given priority and adds the items in their order; an empty list gives
 * an empty menu.
 */
#include "ui/CustomMenu.h"

namespace aror {

Ref<CustomMenu> CustomMenu::create(int priority, const std::vector<Ref<MenuItem>>& items)
{
    return make<CustomMenu>(priority, items);
}

void CustomMenu::init(int priority, const std::vector<Ref<MenuItem>>& items)
{
    listenForTouches(priority);
    for (const auto& item : items)
        add(item);
}

} // namespace aror
