/*
 * Shows the buildings that can be constructed in the current region. init fetches the sequence
 * entries once, and the table takes both its row count and its cells from that vector, so a reload
 * redraws the same rows. A successful build in a cell hides the popup.
 */
#include "panels/buildings/ConstructionPopup.h"

#include "buildings/BuildingFactory.h"
#include "core/WorldLayer.h"
#include "map/Region.h"
#include "panels/buildings/ConstructionCell.h"
#include "ui/ControlsManager.h"
#include "ui/HUDButton.h"

namespace aror {

Ref<ConstructionPopup> ConstructionPopup::create()
{
    return make<ConstructionPopup>();
}

void ConstructionPopup::init()
{
    UIOverlay::init(OverlaySize::List);
    setTitleMessage("Construction");
    const Region* region = WorldLayer::sharedWorldLayer().getCurrentRegion();
    buildings = BuildingFactory::defaultFactory().getBuildingsForController(region->getBuildingController());

    table = addList<ConstructionCell>(
        {{screenWidth() / 2 - 142, 38}, {300, 171}}, {300, 57}, [this] { return static_cast<int>(buildings.size()); },
        [this](ConstructionCell& cell, int row) {
            // The level entry goes first, because setBuildingInfo reads level and price from it.
            cell.setBuildingLevelInfo(buildings[row]);
            cell.setBuildingInfo(BuildingFactory::defaultFactory().getBuildingInfo(buildings[row]["name"].text()));
            cell.setOnConstructSelector(weakCall(this, &UIOverlay::hide));
        });
    ControlsManager::defaultManager().registerControl(crossButton, "cid-constructionpopup-close");
}

} // namespace aror
