/*
 * Announces that a worker has landed their dream job and pays a gem for it. Pictures, message and
 * reward row are all placed downwards from the title. hideclose() pays and then hides, and
 * payOutstandingReward() can also be called by itself, so both rely on the `paid` flag to pay
 * once.
 */
#include "panels/characters/DreamJobRewardPopup.h"

#include "buildings/BuildingModel.h"
#include "characters/CharacterMasterController.h"
#include "characters/WorkerModel.h"
#include "core/GameUtils.h"
#include "core/Wallet.h"
#include "map/AnimationNode.h"
#include "panels/PanelParts.h"
#include "panels/characters/RewardStrip.h"

namespace aror {

namespace {

// Used for both the reward row and the payment, so that the two agree.
constexpr int RewardGems = 1;

} // namespace

Ref<DreamJobRewardPopup> DreamJobRewardPopup::create(const std::string& workerKey, const std::string& businessKey)
{
    return make<DreamJobRewardPopup>(workerKey, businessKey);
}

bool DreamJobRewardPopup::init(const std::string& workerKey, const std::string& businessKey)
{
    const auto worker = CharacterMasterController::sharedController().getWorkerForKey(workerKey);
    const auto business = findBuilding(businessKey);
    // Checked before the overlay is set up, so a failed popup has built nothing.
    if (!worker || !business) {
        logWarning("There is no worker {} with a dream job at {}", workerKey, businessKey);
        return false;
    }
    UIOverlay::init(OverlaySize::Alert);
    setTitleMessage("Dream Job Matched!");
    const Point top = titleLabel->getPosition();
    GameUtils::resizeNodeToFitFrame({60, 60}, container->add(buildingPicture(business), top + Point{-20, -50}));
    container->add(workerFigure(worker, -1), top + Point{60, -90});

    messageLabel->setText(fmt::format("{} gets {} dream job at {}!", worker->getCharacterName(),
                                      worker->getIsMale() ? "his" : "her", business->getBuildingName()));
    messageLabel->setBox({256, 50});
    messageLabel->setPosition(top - Point{0, 115});
    // Comes last, because the row hangs from the bottom of the message, which depends on its text,
    // box and position.
    addRewardRow();
    return true;
}

void DreamJobRewardPopup::addRewardRow()
{
    const auto row = RewardStrip::create();
    row->append(subtitleText("REWARD:"), -3);
    row->append(Sprite::create(Picture::Gem));
    row->append(subtitleText(fmt::format("+{}", RewardGems)), -3);
    container->add(row, messageLabel->bottom() - Point{0, 8}, Anchor::Top);
}

void DreamJobRewardPopup::hideclose()
{
    payOutstandingReward();
    hide();
}

void DreamJobRewardPopup::payOutstandingReward()
{
    // std::exchange sets the flag and returns its old value: the first call gets false and adds
    // the gem, later calls get true and add nothing.
    if (!std::exchange(paid, true))
        Wallet::sharedWallet().addGems(RewardGems);
}

} // namespace aror
