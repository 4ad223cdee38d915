#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

// A layer that hands touches to the menu items among its children. A new menu stands at the centre of the screen. It
// takes nothing while it or an ancestor is invisible, nor where it is clipped away, and it gives a touch that turns
// into a drag to the scroll view around it.
class Menu : public Layer {
public:
    static constexpr int DefaultPriority = -128;

    static Ref<Menu> create(const std::vector<Ref<MenuItem>>& items = {}, int priority = DefaultPriority);
    Menu();

    bool isEnabled() const { return menuEnabled; }
    void setEnabled(bool enabled) { menuEnabled = enabled; }
    // Puts the items in a row, centred on the menu's position.
    void alignItemsHorizontally(float padding = 5);

    // The item that a touch there would press.
    Ref<MenuItem> itemAt(Point world) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onExit() override { press(nullptr); }

private:
    void press(const Ref<MenuItem>& item);

    Weak<MenuItem> pressedItem;
    bool menuEnabled = true;
};

} // namespace engine
