#pragma once

#include "ui/SideTray.h"

namespace aror {

// The buttons in the bottom right corner: store, friends, region map and settings.
class StoreTray : public SideTray {
public:
    void init() { build(); }
    // Builds it afresh.
    void build();
    void addSnow() { sliderButton->addSprite("ui-hud-right-bar-snow3.png"); }

private:
    Ref<HUDButton> addButton(std::string_view size, std::string_view icon, Point corner, Callback action,
                             std::string_view controlId);

    Ref<Menu> menu;
};

} // namespace aror
