/*
 * Builds each prompt from the same parts: alertButton() makes the button with its action, and
 * present() wraps it in a popup and hands that to the HUD. The store alerts differ only in their
 * message.
 */
#include "ui/Prompts.h"

#include "ui/HUD.h"

namespace aror {

namespace {

Ref<ConfirmationPopup> present(const Ref<ConfirmationButton>& button, std::string_view message)
{
    auto alert = ConfirmationPopup::createWithButton(button, message);
    HUD::commonHUD().overlayNeedsDisplay(alert);
    return alert;
}

} // namespace

Ref<ConfirmationButton> alertButton(std::string_view text, Callback action)
{
    auto button = ConfirmationButton::create(Picture::GreenButton, Picture::ButtonOverlay);
    button->setText(text);
    button->setSecondTarget(std::move(action));
    return button;
}

Ref<ConfirmationPopup> showAlert(std::string_view message, std::string_view buttonText, Callback action)
{
    return present(alertButton(buttonText, std::move(action)), message);
}

std::string gemsText(int gems)
{
    // Only exactly 1 takes the singular, so 0 gives "0 gems".
    return fmt::format("{} {}", gems, gems == 1 ? "gem" : "gems");
}

Ref<ConfirmationPopup> showGemPrompt(std::string_view title, std::string_view message, int cost, Callback pay)
{
    const auto button = alertButton(std::to_string(cost), std::move(pay));
    button->setSprite(Picture::Gem);
    auto prompt = present(button, message);
    // The title is set after the alert has gone to the HUD, which works because present() returns
    // the same popup.
    prompt->setTitleMessage(title);
    return prompt;
}

void showStoreAlert(std::string_view message)
{
    // The action captures nothing and looks up the HUD when pressed, so it doesn't depend on the
    // caller still being there.
    showAlert(message, "Store", [] { HUD::commonHUD().showShop(); });
}

void showOutOfGemsAlert()
{
    showStoreAlert("Not enough gems. Please buy more gems!");
}

void showOutOfCoinsAlert()
{
    showStoreAlert("Not enough coins. You can buy more from the store.");
}

} // namespace aror
