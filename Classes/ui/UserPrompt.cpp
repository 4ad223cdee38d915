/*
 * Turns the alert popup into a question that only its buttons can close, by taking out the close
 * button and tying hide() to each menu item.
 */
#include "ui/UserPrompt.h"

namespace aror {

Ref<UserPrompt> UserPrompt::create(std::string_view message, const std::vector<Ref<MenuItem>>& buttons)
{
    return make<UserPrompt>(message, buttons);
}

void UserPrompt::init(std::string_view message, const std::vector<Ref<MenuItem>>& buttons)
{
    UIOverlay::init(OverlaySize::Alert);
    // Its text colour needs a light ground.
    const auto paper = container->add(Sprite::create("ui-popup-descriptionholder.png"), screenCentre() + Point{0, 4});
    paper->stretchTo({274, 92});
    addAlertText(message, TextColor::Prompt);

    crossButton->removeFromParent();
    // The call is weak because the prompt owns these buttons through its menu; a strong one would
    // keep the prompt alive.
    for (const auto& button : buttons)
        menu->add(button)->setCallback(weakCall(this, &UIOverlay::hide));
    menu->alignItemsHorizontally(5);
    menu->setPosition(screenCentre() + Point{0, -66});
}

} // namespace aror
