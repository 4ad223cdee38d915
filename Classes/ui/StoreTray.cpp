/*
 * Builds the store corner: a backdrop, a slider that moves the bottom bar, and buttons whose
 * actions are calls on the HUD. build clears the old children first and places everything from the
 * right edge of the screen, so it can be run again.
 */
#include "ui/StoreTray.h"

#include "ui/ControlsManager.h"
#include "ui/HUD.h"

namespace aror {

void StoreTray::build()
{
    HUD* hud = &HUD::commonHUD();
    const float right = screenWidth();
    removeAllChildren();
    const auto tray = add(Sprite::create("hud-store-tray.png"), {right + 3, -2}, Anchor::BottomRight, -1);
    menu = add(Menu::create(), Point{});
    makeSlider(weakCall(hud, &HUD::bottomBarSliderCallback));
    menu->add(sliderButton, tray->getPosition() + Point{0, tray->height() - 4}, Anchor::BottomRight);

    addButton("large", "store", {right - 7, 2}, weakCall(hud, &HUD::showStore), "cid-hudbutton-store");
    // Has no action and is disabled, so it is only a picture in its place.
    addButton("small", "friends", {right - 7, 60}, {}, "cid-hudbutton-storefriend")->setEnabled(false);
    addButton("small", "world", {right - 57, 52}, weakCall(hud, &HUD::showMap), "cid-hudbutton-region");
    addButton("small", "settings", {right - 62, 5}, weakCall(hud, &HUD::showSettings), "cid-hudbutton-settings");
}

Ref<HUDButton> StoreTray::addButton(std::string_view size, std::string_view icon, Point corner, Callback action,
                                    std::string_view controlId)
{
    // The size names both the button and its overlay: "small" gives
    // hud-store_tray-small_button.png and its -overlay twin.
    auto button = HUDButton::create(std::move(action), fmt::format("hud-store_tray-{}_button.png", size),
                                    fmt::format("hud-store_tray-{}_button-overlay.png", size));
    button->setIcon(fmt::format("hud-store_tray-{}_icon.png", icon));
    button->setHideForTutorial(true);
    // Each build makes new buttons, so each is registered under its id again.
    ControlsManager::defaultManager().registerControl(button, controlId);
    return menu->add(button, corner, Anchor::BottomRight);
}

} // namespace aror
