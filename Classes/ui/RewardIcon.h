#pragma once

#include "Prelude.h"

namespace aror {

class Reward;

enum class kRewardIconType { MissionGoal = 0, Rent = 1, Elixir = 2 };

// The bobbing button above a map object where a reward waits. A tap tells whoever queued it, bursts the reward into
// its pieces and lets the object's view, the icon's parent, show the next one.
class RewardIcon : public Node {
public:
    static Ref<RewardIcon> create(const Ref<Reward>& reward, kRewardIconType type, Callback onCollected);
    void init(const Ref<Reward>& reward, kRewardIconType type, Callback onCollected);

    void presentReward();

    kRewardIconType getType() const { return type; }
    const Ref<MenuItemSprite>& getIcon() const { return icon; }
    const Ref<Reward>& getReward() const { return reward; }

private:
    kRewardIconType type = kRewardIconType::MissionGoal;
    Ref<MenuItemSprite> icon;
    Ref<Reward> reward;
    Callback onCollected;
    bool presented = false;
};

} // namespace aror
