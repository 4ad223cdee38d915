#pragma once

#include "ui/UIOverlayCell.h"

namespace aror {

class Objective;

// One objective with its one control: Start or a countdown for a timed one, Collect for a completed one. A completed
// story objective collects itself.
class ObjectivesCell : public UIOverlayCell {
public:
    static constexpr Size RowSize{480, 90};

    void reset() override;
    void setObjective(const Ref<Objective>& shown);
    // Runs after the objective was collected.
    void setCleanupCallback(Callback callback) { cleanup = std::move(callback); }

    void track();
    void collect();
    void updateTime();

private:
    void addTexts();
    void addRewards();
    void addControl();
    void addCountdown();
    void addButton(std::string_view text, Callback action);
    void refill() { setObjective(objective); }

    Ref<Objective> objective;
    Callback cleanup;
    Ref<Label> timeLabel;
    // Where the next thing on the title's line goes.
    Point headlineEnd;
};

} // namespace aror
