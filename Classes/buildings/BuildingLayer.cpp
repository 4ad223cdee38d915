/*
 * Places each new building at the running column, then moves that column on and widens the region
 * to fit. The character bounds, the scroll size and the region bounds are all set from the same
 * right edge, so they have to change together.
 */
#include "buildings/BuildingLayer.h"

#include "buildings/BuildingView.h"
#include "characters/CharacterController.h"
#include "map/Region.h"

namespace aror {

namespace {

constexpr int BuildingOrder = 20;

// In cells.
constexpr float Gap = 0.5f;
constexpr float RoomAtTheEnd = 10;
constexpr float FirstWalkingColumn = 3;

} // namespace

void BuildingLayer::addSubview(const Ref<GameObjectView>& view)
{
    const auto building = as<BuildingView>(view);
    if (!building)
        return;
    const float cellSize = building->getGrid().cellSize;
    // Grid positions count in cells, so the vertical offset is divided by the cell size first.
    building->setGridPosition({offset, building->getYOffset() / cellSize});
    add(building, BuildingOrder);
    // From column 8, a building 4 cells wide moves the next one to 12.5, and the street then ends
    // at 22.5 cells. Removal never moves the column back.
    offset += static_cast<float>(building->getWidth()) + Gap;

    const float end = cellSize * (offset + RoomAtTheEnd);
    Region& region = *building->getController()->getRegion();
    region.getCharacterController()->setMaxCharBounds(end);
    region.getCharacterController()->setMinCharBounds(cellSize * FirstWalkingColumn);
    region.getScrollView()->setScrollSize({end, region.getScrollView()->getScrollSize().height});
    region.setMaxRegionBounds(end);
}

void BuildingLayer::removeSubview(const Ref<GameObjectView>& view)
{
    if (view && view->getParent() == this)
        view->removeFromParent(Cleanup::No);
}

} // namespace aror
