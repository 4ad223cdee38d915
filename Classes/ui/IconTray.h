#pragma once

#include "ui/CustomMenu.h"

namespace aror {

// The row of action buttons of one map object. It lives on the HUD, so it stays put while the map scrolls.
class IconTray : public Layer {
public:
    static Ref<IconTray> create();
    void init();

    void enable() { setTakesTouches(true); }
    void disable() { setTakesTouches(false); }
    bool isEnabled() const { return enabled; }

    // Slide up into view, and down out of it.
    void show();
    void hide();
    // Appear and vanish at once, while the buttons grow and shrink.
    void inflate();
    void deflate();
    void scaleMenuItems(float scale);

    void addMenuItem(const Ref<MenuItem>& item);
    // A removed button is only hidden.
    void removeMenuItem(const Ref<MenuItem>& item);
    void removeMenuItemByTag(int tag);
    void layoutItems(bool animated);

    const Ref<CustomMenu>& getMenu() const { return menu; }
    // Of the button added last.
    float getHeight() const { return buttonHeight; }

private:
    void setTakesTouches(bool takes);

    Ref<CustomMenu> menu;
    std::vector<Ref<MenuItem>> items;
    float buttonHeight = 0;
    bool enabled = false;
};

} // namespace aror
