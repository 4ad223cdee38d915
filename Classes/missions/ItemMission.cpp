/*
 * Follows one phase of an item's cycle through its events and ends the goal at the right one. The
 * beginning and the instant finish count only if completion() names them, while an ordinary finish
 * goes straight to updateForObject. That method ends the goal if the item is the named one or is
 * sold by the named business.
 */
#include "missions/ItemMission.h"

#include "buildings/BuildingModel.h"
#include "buildings/ItemManager.h"
#include "buildings/StockableItem.h"
#include "missions/ActionTypes.h"
#include "missions/Thumbnails.h"
#include "missions/Whereabouts.h"
#include "panels/buildings/BusinessPopup.h"
#include "ui/HUD.h"

namespace aror {

void ItemMission::track()
{
    const Phase phase = getPhase();
    observe(phase.finishedInstantly, &ItemMission::phaseFinishedInstantly);
    observe(phase.finished, &ItemMission::updateForObject);
    observe(phase.began, &ItemMission::phaseBegan);

    // The phase may have begun before the goal listened, so its beginning is replayed here, which
    // can end the goal within track.
    const auto item = ItemManager::sharedManager().itemForKey(getItemKey());
    if (item && item->getState() == phase.underWay)
        phaseBegan(*item);
}

std::string_view ItemMission::completion() const
{
    const std::string& chosen = parameter("state");
    return chosen.empty() ? getPhase().finished : chosen;
}

void ItemMission::phaseBegan(StockableItem& item)
{
    // Only the named item marks the goal as Running; another item of the named business leaves the
    // state alone.
    if (completion() == getPhase().began)
        updateForObject(item);
    else if (completion() == getPhase().finished && item.getItemKey() == getItemKey())
        state = GoalState::Running;
}

void ItemMission::phaseFinishedInstantly(StockableItem& item)
{
    if (completion() == getPhase().instantCompletion)
        updateForObject(item);
}

void ItemMission::updateForObject(StockableItem& item)
{
    const auto seller = findBusinessSelling(item.getItemKey());
    if (item.getItemKey() == getItemKey() || (seller && seller->getModelKey() == parameter("building")))
        end();
}

std::string ItemMission::businessKey() const
{
    if (isSet(parameter("building")))
        return parameter("building");
    const auto seller = findBusinessSelling(getItemKey());
    return seller ? seller->getModelKey() : "";
}

void ItemMission::start()
{
    MissionGoal::start();
    if (const std::string business = businessKey(); isConstructed(business))
        HUD::commonHUD().overlayNeedsDisplay(BusinessPopup::create(business));
}

Ref<Node> ItemMission::getThumbnail() const
{
    return itemThumbnail(getItemKey(), parameter("building"));
}

Ref<GameObjectView> ItemMission::findRewardView() const
{
    // A named item that no business sells gives the reward no view, while a goal with neither item
    // nor building falls back to the subject.
    const std::string business = businessKey();
    return business.empty() && isSet(getItemKey()) ? nullptr : buildingOrSubjectView(business);
}

} // namespace aror
