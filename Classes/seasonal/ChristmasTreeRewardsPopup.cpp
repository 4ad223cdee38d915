/*
 * Lists the rewards and sells them. buyReward goes through its checks in order (active already,
 * building absent, too little elixir), then starts the reward's clock and has the model apply the
 * effect.
 */
#include "seasonal/ChristmasTreeRewardsPopup.h"

#include "buildings/BuildingMasterController.h"
#include "core/Wallet.h"
#include "platform/QVAnalytics.h"
#include "seasonal/ChristmasRewardCell.h"
#include "seasonal/ChristmasTreeModel.h"
#include "ui/HUD.h"
#include "ui/Prompts.h"

namespace aror {

namespace {

bool lacksItsBuilding(const ChristmasTreeReward& reward)
{
    return reward.getIdentifier() == "deco" &&
           !BuildingMasterController::sharedController().getAllConstructedBuildings().contains(reward.getCustomParam());
}

} // namespace

void ChristmasTreeRewardsPopup::init(const Ref<ChristmasTreeModel>& tree)
{
    TreePanel::init(tree);
    const auto fillRow = [this](ChristmasRewardCell& cell, int row) {
        const auto reward = model->getRewards()[row];
        cell.setupView(reward, weakCall(this, [this, reward] { buyReward(reward); }));
    };
    addSection<ChristmasRewardCell>("Rewards", static_cast<int>(model->getRewards().size()), fillRow);
}

void ChristmasTreeRewardsPopup::buyReward(const Ref<ChristmasTreeReward>& reward)
{
    // An active reward would have its effect applied twice, but withdrawn once.
    if (reward->getActivated())
        return;
    // Asked before the wallet, so that no elixir goes on a building that cannot show its
    // decorations yet.
    if (lacksItsBuilding(*reward)) {
        showAlert("Oops! This building isn't constructed yet!");
        return;
    }
    const auto parameters = Value::dictionary({{"name", reward->getTitle()}});
    logEvent("User Tried to Buy Christmas Reward", parameters);
    if (!Wallet::sharedWallet().canSpendPotions(reward->getPrice())) {
        showAlert("Not enough Elixir !");
        return;
    }
    // This sets the flag and the clock alone; the model's activateReward below brings the effect.
    reward->activate();
    HUD::commonHUD().refreshOverlays();
    model->activateReward(reward, true);
    HUD::commonHUD().closeAllOverlays();
    logEvent("User Bought Christmas Reward", parameters);
}

} // namespace aror
