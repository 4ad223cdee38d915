#pragma once

#include "ui/LevelReward.h"
#include "ui/UIOverlay.h"

namespace aror {

// The older, still level-up popup: the unlocked buildings on the left, the reward and a "COLLECT" button on the right.
class LevelUpPopup : public UIOverlay {
public:
    static Ref<LevelUpPopup> create(const Value& levelInfo);
    void init(const Value& levelInfo);

    void hideclose() override;
    void payOutstandingReward() override { reward.pay(); }

private:
    void addCongratulations(int level);
    void addAmount(int amount, std::string_view picture, float y);
    void addCollectButton();
    void addUnlockedBuildings(int level);

    LevelReward reward;
};

} // namespace aror
