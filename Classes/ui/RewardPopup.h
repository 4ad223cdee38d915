#pragma once

#include "ui/UIOverlay.h"

namespace aror {

class CharacterMission;

// Celebrates a finished mission with its title and the sum of its goals' rewards, which have all been paid already.
class RewardPopup : public UIOverlay {
public:
    static Ref<RewardPopup> create(const Ref<CharacterMission>& mission);
    void init(const Ref<CharacterMission>& mission);

    void show() override;

private:
    void showMissionCompleteLabel();
    void showCrossButton();
    void showMissionTitleLabel();
    void typeMissionTitleLabel();
    void showTick();
    void showReward();
    void showHint();
    void addRewardItem(Node& row, int amount, std::string_view picture, double delay);

    std::u32string missionTitle;
    std::size_t typedCount = 0;
    int coins = 0;
    int gems = 0;
    int xp = 0;
    bool started = false;
    Ref<Label> missionTitleLabel;
    Ref<Sprite> tickMark;
};

} // namespace aror
