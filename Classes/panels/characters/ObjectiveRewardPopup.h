#pragma once

#include "ui/UIOverlay.h"

namespace aror {

class Objective;

// Presents the reward of a completed objective, with a character who dances for joy.
class ObjectiveRewardPopup : public UIOverlay {
public:
    static Ref<ObjectiveRewardPopup> create(const Ref<Objective>& objective);
    bool init(const Ref<Objective>& completed);

    void collectReward();

private:
    void addRewards(Point top);
    void addDancer();

    Ref<Objective> objective;
};

} // namespace aror
