/*
 * Makes a tray's hidden slider tab, and moves trays to a target while the tab's arrow changes to
 * match. makeSlider has to run before any slide, since slide uses the button.
 */
#include "ui/SideTray.h"

namespace aror {

namespace {

constexpr std::string_view ArrowUp = "ui-hud-bottom-slider-button-arrow-up.png";
constexpr std::string_view ArrowDown = "ui-hud-bottom-slider-button-arrow-down.png";

} // namespace

void SideTray::makeSlider(Callback action)
{
    sliderButton = HUDButton::create(std::move(action), "ui-hud-bottom-slider-button.png",
                                     "ui-hud-bottom-slider-button-overlay.png");
    sliderButton->setIcon(ArrowUp);
    sliderButton->setVisible(false);
}

void SideTray::slide(bool in, Point target)
{
    sliderButton->setIcon(in ? ArrowDown : ArrowUp);
    slideTray(*this, target);
}

void slideTray(Node& tray, Point target)
{
    // Otherwise an unfinished slide would keep pulling towards its old target.
    tray.stopAllActions();
    tray.runAction(act::moveTo(SideTray::SlideTime, target));
}

} // namespace aror
