#pragma once

#include "ui/UIOverlayCell.h"

namespace aror {

class MissionGoal;

// A goal in the list of a completed mission. The row has no buttons.
class CharacterMissionCell : public UIOverlayCell {
public:
    void reset() override;
    void setupView(const Ref<MissionGoal>& shown);
    // Runs after the goal has been started.
    void setTarget(Callback callback) { target = std::move(callback); }

    void startMission();
    // Only takes the row away: rewards are paid on the map and in the mission's own popup.
    void collectReward() { removeFromParent(); }

private:
    void addRewardMarks();

    Ref<MissionGoal> goal;
    Callback target;
};

} // namespace aror
