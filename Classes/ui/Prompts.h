#pragma once

#include "ui/ConfirmationButton.h"
#include "ui/ConfirmationPopup.h"

namespace aror {

// The game's one-button alerts. A prompt can outlive whatever asked for it, so its action carries keys, not objects.

// The green button of an alert. `action` runs before the alert closes.
Ref<ConfirmationButton> alertButton(std::string_view text = "Okay", Callback action = {});

// Puts an alert on the popup stack, and answers it for those who want to give it a title.
Ref<ConfirmationPopup> showAlert(std::string_view message, std::string_view buttonText = "Okay", Callback action = {});

// "1 gem", "3 gems".
std::string gemsText(int gems);

// Offers something for gems: the button shows a gem and the cost. Spending them is up to `pay`.
//     showGemPrompt("Finish Instantly", fmt::format("Stock instantly for {}?", gemsText(cost)), cost, pay);
Ref<ConfirmationPopup> showGemPrompt(std::string_view title, std::string_view message, int cost, Callback pay);

// Alerts whose "Store" button opens the store on its treasure page.
void showStoreAlert(std::string_view message);
void showOutOfGemsAlert();
void showOutOfCoinsAlert();

} // namespace aror
