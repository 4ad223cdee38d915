/*
 * Shows how far an item's sale has come and sells the rest at once for gems. setItem() starts the
 * updates, and update() checks the item's state each time and calls reset() when the item is gone
 * or no longer selling. The shop's view also calls reset() before it shows an item that is only
 * waiting.
 */
#include "buildings/BusinessSellingIcon.h"

#include "buildings/StockableItem.h"
#include "core/RecordIds.h"
#include "missions/CharacterMissionManager.h"
#include "missions/SellItemMission.h"
#include "platform/QVAnalytics.h"
#include "ui/ConfirmationButton.h"

namespace aror {

namespace {

constexpr std::string_view Disc = "ui-hud-sell-tray.png";

} // namespace

Ref<MissionGoal> BusinessSellingIcon::findHintGoal(const StockableItem& about)
{
    const auto goal =
        as<SellItemMission>(CharacterMissionManager::sharedManager().activeMissionGoalForKey(RecordId::SellItemGoal));
    // A goal about another item counts as none.
    return goal && goal->getItemKey() == about.getItemKey() ? goal : nullptr;
}

void BusinessSellingIcon::init()
{
    BusinessItemIcon::init(Disc, "SELLING");
    getSpeedUpButton()->setSecondTarget(weakCall(this, &BusinessSellingIcon::speedUpButtonCallback));
}

void BusinessSellingIcon::setItem(const Ref<StockableItem>& selling)
{
    // The view puts a different disc here for a waiting item, so the selling one has to be set
    // again.
    setDisc(Disc);
    follow(selling);
}

void BusinessSellingIcon::reset()
{
    stopFollowing();
    // Empty button data tells the view that the icon stands for no item.
    setButtonData({});
}

void BusinessSellingIcon::update(float)
{
    const auto selling = getItem();
    if (selling && selling->getState() == ItemState::Selling)
        showProgress(selling->getTimeTillSold(), selling->getSellingTime());
    else
        reset();
}

void BusinessSellingIcon::showTray()
{
    BuildingAlertIcon::showTray();
    const auto selling = getItem();
    const auto goal = selling && selling->getState() == ItemState::Selling ? findHintGoal(*selling) : nullptr;
    if (goal && goal->getState() == GoalState::Running)
        pointAtSpeedUpButton();
}

void BusinessSellingIcon::speedUpButtonCallback()
{
    if (const auto selling = getItem())
        speedUp(selling->getTimeTillSold(), &instantSell);
}

void BusinessSellingIcon::instantSell(StockableItem& selling)
{
    // The item may have sold before the callback from speedUp() runs, and then there is nothing
    // left to skip.
    if (selling.getState() != ItemState::Selling)
        return;
    logEvent("User Tried Speeding Up Selling through World Icon");
    audio().playEffect("gem.caf");
    selling.instantSell();
}

} // namespace aror
