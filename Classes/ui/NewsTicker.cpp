/*
 * Shows news items on a scrolling strip. arm() stores the callbacks and text in the label and
 * schedules show(), which restarts the scrolling for each run; disarm() cancels the runs still to
 * come.
 */
#include "ui/NewsTicker.h"

#include "ui/ControlsManager.h"
#include "ui/HUD.h"
#include "ui/HUDButton.h"
#include "ui/ScrollingLabel.h"
#include "ui/Style.h"

namespace aror {

void NewsTicker::init()
{
    setVisible(false);

    // It is in no menu: the HUD takes the ticker's taps.
    constexpr std::string_view News = "ui-hud-news-ticker-text.png";
    const auto badge = HUDButton::create(weakCall(&HUD::commonHUD(), &HUD::showElectionResults), News, News);
    badge->setHideForTutorial(true);
    ControlsManager::defaultManager().registerControl(add(badge, {100, 35}), "cid-button-showelectionstates");

    // The strip begins at 68 and leaves 98 free at its right end.
    const float stripWidth = screenWidth() - 166;
    const auto strip = add(ColorLayer::create(Color::White, {stripWidth, 21}), {68, 0});
    label = strip->add(ScrollingLabel::create(".", Fonts::Ticker, stripWidth, true), {0, -2});
    // The end of this first pass would be taken for that of a news item.
    label->stopScrolling();
}

void NewsTicker::arm(const std::string& text, float interval, int repeat, float delay, Callback onStart, Callback onEnd)
{
    label->onStart = std::move(onStart);
    label->onEnd = std::move(onEnd);
    setText(text);
    // The first showing counts as a run, so a repeat of 2 gives 3 runs and a negative one gives 1.
    // Adding 1.0 makes the sum a double, which can't overflow before it is clamped.
    const Timing timing{.interval = interval, .runs = clampToInt(std::max(repeat, 0) + 1.0), .delay = delay};
    // The member pointer is the key by which disarm() finds this schedule.
    schedule(&NewsTicker::show, timing, [this](float) { show(); });
}

void NewsTicker::disarm()
{
    unschedule(&NewsTicker::show);
    // An item still scrolling then ends without calling back.
    label->onStart = label->onEnd = nullptr;
}

void NewsTicker::setText(const std::string& text)
{
    label->updateText(text);
}

void NewsTicker::show()
{
    audio().playEffect("ticker-intro.caf");
    label->restartScrolling();
    setVisible(true);
}

} // namespace aror
