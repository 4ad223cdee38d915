/*
 * Follows one building from the store to its completion. start() ends the goal at once if the
 * building already stands, and otherwise leads the player to the store or to the building site.
 * From then on the events that track() observes move the goal along: each handler compares the
 * building's key with the goal's, and the "state" parameter decides whether beginning or speeding
 * up the work is enough.
 */
#include "missions/BuildBuildingMission.h"

#include "buildings/BuildingConstructionIcon.h"
#include "buildings/BuildingFactory.h"
#include "buildings/BuildingModel.h"
#include "buildings/BuildingView.h"
#include "core/User.h"
#include "missions/ActionTypes.h"
#include "missions/Thumbnails.h"
#include "missions/Whereabouts.h"
#include "store/NewStorePopup.h"
#include "ui/HUD.h"
#include "ui/HintsLayer.h"

namespace aror {

void BuildBuildingMission::track()
{
    // This event ends the goal whatever "state" says; the other two end it only when "state" names
    // them.
    observe(Event::BuildBuilding, &BuildBuildingMission::buildingBuilt);
    observe(Event::InstantbuildBuilding, &BuildBuildingMission::buildingBuiltInstant);
    observe(Event::ConstructBuilding, &BuildBuildingMission::buildingConstructed);
}

void BuildBuildingMission::buildingBuiltInstant(BuildingModel& building)
{
    if (completion() == Event::InstantbuildBuilding)
        updateForObject(building);
}

void BuildBuildingMission::buildingConstructed(BuildingModel& building)
{
    if (completion() == Event::ConstructBuilding)
        updateForObject(building);
    else if (building.getModelKey() == getBuildingKey())
        state = GoalState::Running;
}

void BuildBuildingMission::updateForObject(const BuildingModel& building)
{
    if (building.getModelKey() == getBuildingKey())
        end();
}

void BuildBuildingMission::start()
{
    // Comes before the base class's start, so that a player who already has the building is not
    // sent to the store for it.
    if (checkIfFinshed()) {
        end();
        return;
    }
    MissionGoal::start();
    // An empty key or "-1" names no particular building, so there is nothing to lead to.
    if (!isSet(getBuildingKey()))
        return;

    const auto building = findBuilding(getBuildingKey());
    if (!building)
        leadToStore();
    else if (completion() == Event::InstantbuildBuilding && showsArrows())
        leadToSite(*building);
}

void BuildBuildingMission::leadToSite(const BuildingModel& building) const
{
    const auto view = as<BuildingView>(building.getView());
    // The pointer tells the player to tap the construction icon, so it needs both the icon and
    // unfinished work. The camera moves there in either case.
    if (view && view->getBuildingIcon() && building.getState() == BuildingState::UnderConstruction) {
        const Point aboveIcon = view->getBuildingIcon()->getPosition() + Point{45, 30};
        HintsLayer::sharedLayer()
            .showNodePointer(view, aboveIcon, 135, "Tap this icon to instantly build the building.")
            ->setScaleY(-1);
    }
    centreOn(view, regionOnScreen());
}

void BuildBuildingMission::leadToStore() const
{
    const Value entry = BuildingFactory::defaultFactory().getBuildingSequenceInfo(getBuildingKey());
    // A building without a store entry leaves nothing to offer, so the store stays closed and the
    // log names the goal.
    if (!entry) {
        logWarning("The goal {} asks for the building {}, which the store does not sell", getKey(), getBuildingKey());
        return;
    }
    const auto store = NewStorePopup::create();
    store->showForBuildings({entry}, true);
    HUD::commonHUD().overlayNeedsDisplay(store);

    const bool beginner = User::defaultUser().getLevel() <= 1;
    // Up to level 1 the store has no visible cross, so the pointer is shown even if the goal has
    // its arrows off.
    if (beginner)
        store->getCrossButton()->setVisible(false);
    if (beginner || showsArrows())
        HintsLayer::sharedLayer().showPointer({150, screenHeight() / 2 + 60}, 135)->setScaleY(-1);
}

void BuildBuildingMission::end()
{
    // Takes away the pointer that leadToSite() or leadToStore() may have put up.
    HintsLayer::sharedLayer().resetPointer();
    MissionGoal::end();
}

bool BuildBuildingMission::checkIfFinshed() const
{
    return isConstructed(getBuildingKey());
}

Ref<Node> BuildBuildingMission::getThumbnail() const
{
    return buildingThumbnail(getBuildingKey());
}

float BuildBuildingMission::getTotalTime() const
{
    const auto building = findBuilding(getBuildingKey());
    // No building yet means 0, and getNotificationDelay() passes that on.
    return building ? static_cast<float>(building->getBuildTime()) : 0;
}

} // namespace aror
