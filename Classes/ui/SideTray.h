#pragma once

#include "ui/HUDButton.h"

namespace aror {

// A tray at the screen's edge with a slider tab, whose arrow tells which way it would go. The tab is never shown.
class SideTray : public Layer {
public:
    static constexpr double SlideTime = 0.3;

    void slideIn() { slide(true, {}); }
    void slideOut(Point restingPlace) { slide(false, restingPlace); }

protected:
    // Makes `sliderButton`, for the caller to place.
    void makeSlider(Callback action);

    Ref<HUDButton> sliderButton;

private:
    void slide(bool in, Point target);
};

// Moves one of the HUD's trays, in place of any move under way.
void slideTray(Node& tray, Point target);

} // namespace aror
