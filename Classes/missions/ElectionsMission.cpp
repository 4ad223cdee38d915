/*
 * Runs a goal that lasts for a set time while news messages scroll by. start() opens a newspaper,
 * and closing it begins a chain: scheduleNextTicker() hands a message to the HUD, and its
 * completion schedules the next until the stages run out or the goal stops running. update()
 * counts the time and ends the goal, while updateForInterval() adds time in bulk and moves the
 * chain to the matching stage.
 */
#include "missions/ElectionsMission.h"

#include "core/Analytics.h"
#include "core/RecordIds.h"
#include "core/TouchDBHelper.h"
#include "core/Wallet.h"
#include "missions/Thumbnails.h"
#include "platform/QVAnalytics.h"
#include "ui/HUD.h"
#include "ui/NewsPaperClipping.h"
#include "ui/Prompts.h"

#include <utility>

namespace aror {

void ElectionsMission::init(const Value& definition, const Ref<CharacterMission>& mission)
{
    MissionGoal::init(definition, mission);
    if (hasParameters())
        electionTime = static_cast<float>(toInt(parameter("electionTime")));
    tickerArray = TouchDBHelper::sharedHelper().getDictionaryForKey("gameconfig")["electionsTicker"];
}

void ElectionsMission::load(const Value& saved)
{
    MissionGoal::load(saved);
    elapsedTime = saved["elapsed-time"].toFloat();
    // The position in the ticker isn't restored; catchUpWithStages() can work it out from the
    // elapsed time.
    currentTickerCount = 0;
}

void ElectionsMission::start()
{
    MissionGoal::start();
    const auto clipping = NewsPaperClipping::create();
    clipping->setOnEnd(weakCall(this, &ElectionsMission::scheduleNextTicker));
    HUD::commonHUD().add(clipping, NewsPaperClipping::ZOrder);
    state = GoalState::Running;
    currentTickerCount = 0;
}

void ElectionsMission::update(float dt)
{
    MissionGoal::update(dt);
    elapsedTime += dt;
    if (elapsedTime >= electionTime)
        end();
}

void ElectionsMission::end()
{
    unscheduleUpdate();
    MissionGoal::end();
    HUD::commonHUD().unscheduleNewsTicker();
    // A message cut off in mid-scroll is completed by hand, which clears the flag and brings the
    // Christmas layer back if no overlay is open.
    if (tickerScrolling)
        tickerCompletedScrolling();
    HUD::commonHUD().hideTicker();
}

void ElectionsMission::instantComplete()
{
    if (state != GoalState::Running)
        return;
    logEvent("User Tried to Instant Complete the Elections");
    const int cost = Wallet::getGemCostForTime(getRemainingTime());
    if (Wallet::sharedWallet().canSpendGems(cost)) {
        Analytics::getInstance().trackEvent(fmt::format("Instant Complete Election Mission for {}", gemsText(cost)));
        logEvent("User Instant Complete the Elections");
        // The goal isn't ended here: the next update() finds the time used up and calls end().
        elapsedTime = electionTime;
    } else {
        logEvent("User Failed to Instant Complete the Elections");
        HUD::commonHUD().showShop();
    }
    HUD::commonHUD().hideTicker();
}

int ElectionsMission::getRemainingTime() const
{
    return std::max(0, clampToInt(electionTime - elapsedTime));
}

float ElectionsMission::totalTimeBeforeStage(int stage) const
{
    // The given stage is included: with times of 10, 20 and 30, stage 1 gives 30. A stage past the
    // last gives the sum of them all, and a negative one gives 0.
    float total = 0;
    for (int index = 0; index <= stage && index < tickerArray.size(); ++index)
        total += tickerArray.at(index)["time"].toFloat();
    return total;
}

Ref<Node> ElectionsMission::getThumbnail() const
{
    return characterThumbnail(RecordId::Protagonist, true);
}

// The ticker

void ElectionsMission::scheduleNextTicker()
{
    HUD::commonHUD().hideTicker();
    // The newspaper may lie open until the elections are over.
    if (state != GoalState::Running || currentTickerCount >= tickerArray.size())
        return;

    const Value& stage = tickerArray.at(currentTickerCount++);
    // The flag is used up by this one message, so those after it wait their normal time again.
    const int delay = std::exchange(skipNextDelay, false) ? 0 : stage["time"].toInt();
    HUD::commonHUD().scheduleNewsTicker(stage["text"].text(), 0, 0, static_cast<float>(delay),
                                        weakCall(this, &ElectionsMission::tickerStartedScrolling),
                                        weakCall(this, &ElectionsMission::tickerCompletedScrolling));
    tickerScheduled = true;
}

void ElectionsMission::tickerStartedScrolling()
{
    tickerScrolling = true;
    HUD::commonHUD().hideChristmasLayer();
}

void ElectionsMission::tickerCompletedScrolling()
{
    tickerScrolling = false;
    // The flag is cleared before this call, which queues the next message and so keeps the chain
    // going.
    scheduleNextTicker();
    if (HUD::commonHUD().getOverLayArray().empty())
        HUD::commonHUD().showChristmasLayer();
}

void ElectionsMission::updateForInterval(std::int64_t seconds)
{
    if (state != GoalState::Running)
        return;
    elapsedTime += static_cast<double>(seconds);
    catchUpWithStages();
    // A message still waiting was timed for the old elapsed time, so it is replaced. One that is
    // already scrolling is left to finish and schedules its successor itself.
    if (tickerScheduled && !tickerScrolling) {
        HUD::commonHUD().unscheduleNewsTicker();
        scheduleNextTicker();
    }
}

// Goes back to the last stage whose time has come, to show it without its delay.
void ElectionsMission::catchUpWithStages()
{
    double due = 0;
    for (int index = 0; index < tickerArray.size(); ++index) {
        due += tickerArray.at(index)["time"].toInt();
        // With three stages of 60 seconds and 130 elapsed, the sums are 60, 120 and 180. The third
        // is the first to reach 130, so the count goes back to index 1, the stage that was due at
        // 120. If the elapsed time exceeds every sum, the count stays as it is.
        if (due >= elapsedTime) {
            currentTickerCount = std::max(0, index - 1);
            skipNextDelay = skipNextDelay || !tickerScrolling;
            return;
        }
    }
}

} // namespace aror
