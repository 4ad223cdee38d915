/*
 * Runs two independent effects for a gain: countUp plays a timed action on the HUD, and fly sends
 * an icon that removes itself. Coins and experience hand countUp a step function that displays the
 * start value plus the part counted so far; candy bars and potions hand it none, so their count is
 * a mere wait before the refresh. Nothing here credits the gain itself; that is left to the
 * caller.
 */
#include "ui/CounterAnimations.h"

#include "core/Wallet.h"
#include "platform/CDXAudioManager.h"
#include "ui/HUD.h"
#include "ui/SeasonalTray.h"
#include "ui/Style.h"
#include "ui/TopBar.h"

namespace aror {

namespace {

// Also the tags of the count-ups, of which the HUD runs one for each counter at most.
enum class Counter { Coins, Experience, CandyBars, Potions };

// What differs between the icons. Coins leave the amount's place empty, so no number floats up for
// them.
struct Flight {
    std::string_view picture;
    Point anchor = Anchor::Centre;
    int z = 25;
    Point target;
    // Where the amount floats up once the icon has arrived.
    std::optional<Point> amountPlace = {};
    std::string_view sound = "CoinNew.caf";
};

constexpr double JumpTime = 1.2;

// `showStep` gets the part of the amount that has been counted.
void countUp(Counter counter, int amount, std::function<void(double)> showStep, void (HUD::*atEnd)())
{
    HUD& hud = HUD::commonHUD();
    // A hundredth of a second for each unit, up to three seconds: 50 takes half a second, 300 and
    // more take three. A negative amount counts as no time.
    const double duration = std::clamp(amount * 0.01, 0.0, 3.0);
    const auto count = showStep ? act::tween(duration, 0, amount, std::move(showStep)) : act::delay(duration);
    // A new gain replaces the running count of the same counter, whose closing call is then never
    // made. Counts with other tags go on.
    hud.stopActionByTag(static_cast<int>(counter));
    hud.refreshWalletLabel();
    hud.runAction(act::sequence({count, act::call(&hud, atEnd)}), static_cast<int>(counter));
}

void floatAmount(int amount, Point place, double delay)
{
    const auto label = HUD::commonHUD().add(subtitleText(fmt::format("+{}", amount)), place);
    const auto rise = act::spawn({act::moveBy(1, {0, 40}), act::fadeOut(1)});
    // Hidden during the delay, or the number would stand there before the icon has arrived.
    label->setVisible(false);
    label->runAction(act::sequence({act::delay(delay), act::show(), rise, act::removeSelf()}));
}

void fly(const Flight& flight, int amount, Point from)
{
    // Without a place, the icon, the floating amount and the sound are all left out; the count-up
    // has been started separately.
    if (from == Point{})
        return;
    // Between 1.2 and 1.44 seconds, and a final scale between 0.8 and 1, so that several icons do
    // not move in step.
    const double growTime = (randomBelow(25) + 120) / 100.0;
    const auto grow = act::scaleTo(growTime, static_cast<float>(randomBelow(3) + 8) / 10);
    const auto jump = act::easeOut(act::jumpTo(JumpTime, flight.target, 80, 1), 1.5f);

    const auto icon = HUD::commonHUD().add(Sprite::create(flight.picture), from, flight.anchor, flight.z);
    icon->setScale(0.3f);
    // The spawned pair lasts as long as its longer half, and the icon goes after that. The
    // floating amount waits for the same maximum, so it appears just as the icon vanishes.
    icon->runAction(act::sequence({act::spawn({jump, grow}), act::removeSelf()}));
    if (flight.amountPlace)
        floatAmount(amount, *flight.amountPlace, std::max(JumpTime, growTime));
    CDXAudioManager::sharedManager().playEffect(flight.sound);
}

} // namespace

void CounterAnimations::addCoins(int amount, Point from)
{
    // The balance is captured now, before the caller adds the coins. The sum is a double, clamped
    // before it becomes an int again.
    const auto showStep = [start = Wallet::sharedWallet().getCoins()](double counted) {
        HUD::commonHUD().getTopBar().showCoins(clampToInt(start + counted));
    };
    countUp(Counter::Coins, amount, showStep, &HUD::refreshWalletLabel);
    fly({.picture = Picture::Coin, .z = 100, .target = TopBar::coinIconPlace()}, amount, from);
}

void CounterAnimations::addXP(int amount, Point from)
{
    // Counting starts from the figure held by the bar, not from the player's record. The bar may
    // be captured by reference because the HUD, which runs the action, also holds the bar.
    TopBar& bar = HUD::commonHUD().getTopBar();
    const auto showStep = [&bar, start = bar.getShownExperience()](double counted) {
        bar.showExperience(start + counted);
    };
    countUp(Counter::Experience, amount, showStep, &HUD::refreshXP);
    fly({.picture = "ui2-hud-level-shield.png",
         .target = TopBar::levelBadgePlace(),
         .amountPlace = Point{75, screenHeight() - 51}},
        amount, from);
}

void CounterAnimations::addCandyBars(int amount, Point from)
{
    countUp(Counter::CandyBars, amount, {}, &HUD::refreshWalletLabel);
    fly({.picture = "ui-hud-top-candy-icon.png",
         .anchor = Anchor::TopLeft,
         .target = SeasonalTray::CandyPlace,
         .amountPlace = SeasonalTray::CandyPlace,
         .sound = "candy_canes_1.caf"},
        amount, from);
}

void CounterAnimations::addPotions(int amount, Point from)
{
    countUp(Counter::Potions, amount, {}, &HUD::refreshWalletLabel);
    fly({.picture = "ui-hud-top-elixer-icon.png",
         .anchor = Anchor::TopLeft,
         .target = SeasonalTray::ElixirPlace,
         .amountPlace = SeasonalTray::ElixirPlace},
        amount, from);
}

} // namespace aror
