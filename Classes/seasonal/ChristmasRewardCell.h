#pragma once

#include "seasonal/TreeCell.h"

namespace aror {

class ChristmasTreeReward;

// One of the tree's rewards: for sale, or ticked off with the time it has left. It follows the reward from one state
// to the other.
class ChristmasRewardCell : public TreeCell {
public:
    void reset() override;
    // `buy` is the action of the row's button.
    void setupView(const Ref<ChristmasTreeReward>& shown, Callback buy);
    void update(float dt) override;

private:
    void rebuild();
    void addOffer();
    void addActiveState();
    std::string getTimeLeftText() const;

    Ref<ChristmasTreeReward> reward;
    Callback buyAction;
    // Only while a reward with a duration is active.
    Ref<Label> countdownLabel;
    bool drawnActive = false;
};

} // namespace aror
