#pragma once

#include "ui/FullScreenPopup.h"
#include "ui/LevelReward.h"

namespace aror {

// The full-screen celebration of a new level. It reveals the level, its reward and the buildings it unlocks step by
// step, and plays the level's dialogue once the player has closed it.
class LevelUpLayer : public FullScreenPopup {
public:
    // `levelInfo` is the level's entry of the "levels" document.
    static Ref<LevelUpLayer> create(const Value& levelInfo);
    void init(const Value& levelInfo);

    void show() override;
    void hideclose() override;
    void payOutstandingReward() override { reward.pay(); }
    void addParticleEffect();

protected:
    void onExit() override;

private:
    void nextStep();
    // Each step answers the seconds until the next.
    double showBackground();
    double showLevelUpLabel();
    double showStar();
    double showLevelNumber();
    double showReward();
    double showUnlockedLabel();
    double showUnlockedBuildings();
    double showCrossButton();

    void addGlow();
    void addRewardSlot(int amount, std::string_view picture, double delay);
    void showLevelupDialogue();

    Value levelInfo;
    LevelReward reward;
    std::size_t step = 0;
    Ref<Sprite> levelUpBackground;
    Ref<Node> rewardRow;
    Ref<Label> unlockedLabel;
};

} // namespace aror
