/*
 * Ties a popup to the building that a key names, and gives list popups a common heading and frame.
 * `init` finds the building and titles the popup; when the popup ends, the building's view is
 * released.
 */
#include "panels/buildings/BuildingPopup.h"

#include "buildings/BuildingController.h"
#include "buildings/BuildingModel.h"
#include "buildings/BuildingView.h"
#include "panels/PanelParts.h"
#include "ui/Style.h"

namespace aror {

bool BuildingPopup::init(const std::string& key, OverlaySize size)
{
    // Looked up before the overlay is set up, so an unknown key fails without building anything.
    building = findBuilding(key);
    if (!building) {
        logWarning("There is no building {} to show", key);
        return false;
    }
    UIOverlay::init(size);
    setTitleMessage(building->getBuildingName());
    return true;
}

void BuildingPopup::onEnded()
{
    releaseBuildingView(*this, *building);
}

Ref<Label> BuildingPopup::addListHeading(std::string_view text)
{
    widenFrame(470);
    return container->add(bodyText(text, 28, TextColor::Heading), screenCentre() + Point{0, 103});
}

Rect BuildingPopup::listFrame(float rowWidth)
{
    // The frame is centred sideways: a row width of 476 starts 238 points left of the centre. It
    // reaches from 154 below the centre to 83 above it, under the heading at 103.
    return {screenCentre() - Point{rowWidth / 2, 154}, {rowWidth, 237}};
}

void releaseBuildingView(const UIOverlay& popup, const BuildingModel& building)
{
    // The view is released if this popup is still its current overlay. When another has taken its
    // place, the late end of this one must not close that.
    const auto view = building.getBuildingView();
    if (view && view->getCurrentOverlay().get() == &popup)
        building.getBuildingController()->overlayClosedForBuilding(building.getModelKey());
}

} // namespace aror
