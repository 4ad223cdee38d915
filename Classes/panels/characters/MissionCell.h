#pragma once

#include "panels/characters/MissionTabCell.h"

namespace aror {

class HUDButton;
class MissionGoal;
class RewardStrip;
class StockableItem;

// One goal of a mission. Its control follows the goal: Start, then its progress, then Collect, then a tick.
class MissionCell : public MissionTabCell {
public:
    void reset() override;
    void setupView(const Ref<MissionGoal>& shown);

    void startMission();
    void collectReward();
    // Each closes every popup and shows where the goal is being worked on.
    void viewCharacterActionMission();
    void viewUnderConstructionBuilding();
    void viewItemBuilding();
    void confirmationPopUpForInstantComplete();

private:
    void addPicture();
    void addRewards();
    void fitRewardsBefore(float x);
    void showControl();
    void showStart();
    void showProgress();
    void showCollect();
    void addViewButton(Callback action, float neighbourWidth);
    void addHourglass();

    // Each runs every frame until the goal has stopped running.
    void updateRemainingTime();
    void updateRemainingTimeForElection();
    void updateProgressLabel();
    void followGoal(void (MissionCell::*step)(), Point labelPlace);
    bool hasStoppedRunning();

    bool wantsHint() const;
    void pointAt(const Ref<HUDButton>& button) const;
    // Null unless the goal is about one item.
    Ref<StockableItem> getItem() const;

    Ref<MissionGoal> goal;
    Ref<RewardStrip> rewards;
    // What the control shows besides the buttons in `menu`.
    Ref<Node> controlLayer;
    Ref<Label> progressLabel;
};

} // namespace aror
