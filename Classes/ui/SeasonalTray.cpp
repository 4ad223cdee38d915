/*
 * Lays out the event button and three counters in init, and writes the current numbers into them
 * in refresh. Potions and candy bars come from the Wallet, elves from the ElfFactory. The counters
 * show the sample number until refresh is called, which needs the labels that init makes.
 */
#include "ui/SeasonalTray.h"

#include "core/Wallet.h"
#include "seasonal/ElfFactory.h"
#include "ui/HUD.h"
#include "ui/HUDButton.h"
#include "ui/Style.h"

namespace aror {

namespace {

constexpr std::string_view ButtonPicture = "ui-hud-bottom-slider-main-button.png";
constexpr Point ButtonPlace{35, 32};
// The tray is laid out for numbers of two digits; longer ones shrink.
constexpr std::string_view SampleCount = "45";

void showCount(Label& label, int count)
{
    label.setText(std::to_string(count));
    // Back to full size first, so that a label shrunk for a long number recovers when the count
    // gets short again.
    label.setScale(1);
    label.shrinkToWidth(28);
}

} // namespace

void SeasonalTray::init()
{
    add(Sprite::create("ui-hud-lower-bar-christmas-currency-tray2.png"), {15, 40}, Anchor::TopLeft);
    const auto button =
        HUDButton::create(weakCall(&HUD::commonHUD(), &HUD::christmasCallback), ButtonPicture, ButtonPicture);
    add(Menu::create(), Point{})->add(button, ButtonPlace);
    add(Sprite::create("ui-hud-lower-bar-christmas-icon.png"), ButtonPlace);

    potionsLabel = addCounter("ui-hud-top-elixer-icon.png", ElixirPlace);
    candyBarsLabel = addCounter("ui-hud-top-candy-icon.png", CandyPlace);
    // Measured from the sample text, so the elves keep this place whatever the counts become.
    const Point elfPlace = candyBarsLabel->getPosition() + Point{candyBarsLabel->width() + 15, 0};
    const auto elf = add(Sprite::create("ui-hud-top-elf-icon.png"), elfPlace);
    elvesLabel = add(popupText(SampleCount), elf->right() + Point{13, 0});
}

Ref<Label> SeasonalTray::addCounter(std::string_view picture, Point place)
{
    const auto icon = add(Sprite::create(picture), place);
    return add(popupText(SampleCount), place + Point{icon->width() + 10, 0});
}

void SeasonalTray::refresh()
{
    const auto& elves = ElfFactory::defaultFactory();
    showCount(*potionsLabel, Wallet::sharedWallet().getPotions());
    showCount(*candyBarsLabel, Wallet::sharedWallet().getCandyBars());
    // Added in double so that two large counts cannot overflow an int. A negative total shows as
    // 0: 3 and -5 give 0.
    showCount(*elvesLabel,
              std::max(0, clampToInt(static_cast<double>(elves.getElfCount()) + elves.getIAPElvesCount())));
}

} // namespace aror
