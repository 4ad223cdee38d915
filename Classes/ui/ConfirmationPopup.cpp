/*
 * Fills a small overlay with a message and the caller's button, and registers both ways of closing
 * it under fixed ids, where the tutorial can find them.
 */
#include "ui/ConfirmationPopup.h"

#include "ui/ControlsManager.h"

namespace aror {

Ref<ConfirmationPopup> ConfirmationPopup::createWithButton(const Ref<MenuItem>& button, std::string_view message)
{
    return make<ConfirmationPopup>(button, message);
}

void ConfirmationPopup::init(const Ref<MenuItem>& button, std::string_view message)
{
    UIOverlay::init(OverlaySize::Alert);
    addAlertText(message, Color::White);

    // Replaces any ordinary callback the button had, so a caller's own action has to be its second
    // target. The call is weak because the popup's menu holds the button.
    button->setCallback(weakCall(this, &UIOverlay::hide));
    menu->add(button, screenCentre() + Point{0, -66});
    ControlsManager::defaultManager().registerControl(button, "cid-alertbutton-confirm");
    ControlsManager::defaultManager().registerControl(crossButton, "cid-alertpopup-close");
}

} // namespace aror
