/*
 * Runs a reward's clock: while active it adds up the time from frames and longer intervals, and
 * once past its duration it ends itself and has the tree withdraw the effect.
 */
#include "seasonal/ChristmasTreeReward.h"

#include "seasonal/ChristmasTreeModel.h"

namespace aror {

void ChristmasTreeReward::load(const Value& saved)
{
    activeDuration = saved["activeDuration"].toDouble();
    if (saved["active"].toBool())
        activate();
}

void ChristmasTreeReward::activate()
{
    activated = true;
    if (getDuration() > 0)
        scheduleUpdate();
}

void ChristmasTreeReward::deactivate()
{
    // The exchange lets a repeated call return here, so the tree withdraws an effect once.
    if (!std::exchange(activated, false))
        return;
    activeDuration = 0;
    unscheduleUpdate();
    if (const auto tree = getParentTree())
        tree->deactivateReward(refTo(this));
}

void ChristmasTreeReward::updateForInterval(double seconds)
{
    if (!activated || getDuration() <= 0)
        return;
    activeDuration += seconds;
    if (activeDuration > getDuration())
        deactivate();
}

} // namespace aror
