/*
 * Makes status buttons, which report their index to the HUD before running their action.
 */
#include "ui/StatusButton.h"

#include "ui/HUD.h"

namespace aror {

Ref<StatusButton> StatusButton::create(Callback action, std::string_view normal, std::string_view overlay)
{
    return make<StatusButton>(std::move(action), normal, overlay);
}

void StatusButton::activate()
{
    // Set first, so that the action can read it.
    HUD::commonHUD().setStatusButtonPressedIndex(index);
    HUDButton::activate();
}

} // namespace aror
