#pragma once

#include "seasonal/TreePanel.h"

namespace aror {

class ChristmasTreeReward;

// Sells the Christmas tree's rewards for elixir. A purchase closes every popup, so that its effect can be seen.
class ChristmasTreeRewardsPopup : public TreePanel {
public:
    static Ref<ChristmasTreeRewardsPopup> create(const Ref<ChristmasTreeModel>& tree)
    {
        return make<ChristmasTreeRewardsPopup>(tree);
    }
    void init(const Ref<ChristmasTreeModel>& tree);

    void buyReward(const Ref<ChristmasTreeReward>& reward);
};

} // namespace aror
