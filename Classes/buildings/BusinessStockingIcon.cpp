/*
 * Shows how far an item's stocking has come, as a percentage and as a shade over its picture, and
 * finishes it at once for gems. setItem() starts the updates, and update() ends them when the item
 * is gone or has left the Stocking state.
 */
#include "buildings/BusinessStockingIcon.h"

#include "buildings/StockableItem.h"
#include "core/RecordIds.h"
#include "missions/CharacterMissionManager.h"
#include "missions/StockItemMission.h"
#include "platform/QVAnalytics.h"
#include "ui/ConfirmationButton.h"

namespace aror {

void BusinessStockingIcon::init()
{
    BusinessItemIcon::init("ui-hud-stock-tray-new.png", "STOCKING");
    getSpeedUpButton()->setSecondTarget(weakCall(this, &BusinessStockingIcon::speedUpButtonCallback));
}

void BusinessStockingIcon::setItem(const Ref<StockableItem>& stocking)
{
    getNormalImage()->setRotation(0);
    follow(stocking);
    // follow() has only scheduled the updates, so the shade is in place before update() first uses
    // it.
    progressOverlay = addShade(stocking->getThumbName());
}

void BusinessStockingIcon::update(float)
{
    const auto stocking = getItem();
    // The shade takes the share that is left while the label shows the share done: 45 of 60
    // seconds left gives 75 here and 25% on the label.
    if (stocking && stocking->getState() == ItemState::Stocking)
        progressOverlay->setPercentage(showProgress(stocking->getTimeTillStocked(), stocking->getStockingTime()));
    else
        stopFollowing();
}

void BusinessStockingIcon::showTray()
{
    BuildingAlertIcon::showTray();
    const auto stocking = getItem();
    const auto goal = as<StockItemMission>(
        CharacterMissionManager::sharedManager().activeMissionGoalForKey(RecordId::StockFirstItemGoal));
    if (stocking && stocking->getState() == ItemState::Stocking && goal && goal->getState() == GoalState::Running &&
        goal->getItemKey() == stocking->getItemKey())
        pointAtSpeedUpButton();
}

void BusinessStockingIcon::speedUpButtonCallback()
{
    if (const auto stocking = getItem())
        speedUp(stocking->getTimeTillStocked(), &instantStock);
}

void BusinessStockingIcon::instantStock(StockableItem& stocking)
{
    // The state is checked again because stocking may have ended before the callback from
    // speedUp() runs.
    if (stocking.getState() != ItemState::Stocking)
        return;
    logEvent("User Tried Speeding Up Stocking through World Icon");
    audio().playEffect("gem.caf");
    stocking.instantStock();
}

} // namespace aror
