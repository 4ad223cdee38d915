/*
 * Draws a line of text and a button on a low tray, and keeps the model given to setupView() so
 * that a tap can open the rewards popup for that same tree.
 */
#include "seasonal/ChristmasRewardSingleCell.h"

#include "seasonal/ChristmasTreeRewardsPopup.h"
#include "ui/HUD.h"

namespace aror {

void ChristmasRewardSingleCell::reset()
{
    TreeCell::reset();
    tray->stretchTo({298, 48});
}

void ChristmasRewardSingleCell::setupView(const Ref<ChristmasTreeModel>& tree)
{
    reset();
    model = tree;
    addTitle("Magical rewards await.", {10, 45}, 190);
    addButton("View", {245, 45}, weakCall(this, &ChristmasRewardSingleCell::seeRewardsButtonCallBack));
}

void ChristmasRewardSingleCell::seeRewardsButtonCallBack() const
{
    HUD::commonHUD().overlayNeedsDisplay(ChristmasTreeRewardsPopup::create(model));
}

} // namespace aror
