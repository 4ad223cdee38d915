#pragma once

#include "seasonal/TreeCell.h"

namespace aror {

class ChristmasTreeModel;

// The row of the tree's popup that leads on to its rewards.
class ChristmasRewardSingleCell : public TreeCell {
public:
    void reset() override;
    void setupView(const Ref<ChristmasTreeModel>& tree);

private:
    void seeRewardsButtonCallBack() const;

    Ref<ChristmasTreeModel> model;
};

} // namespace aror
