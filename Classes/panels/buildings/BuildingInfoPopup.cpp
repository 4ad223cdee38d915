/*
 * Fills a popup with a building's picture on the left and its description on a panel to the right.
 * The base looks the building up by key and sets the title, and the rest is added once that has
 * worked.
 */
#include "panels/buildings/BuildingInfoPopup.h"

#include "buildings/BuildingModel.h"
#include "core/GameUtils.h"
#include "panels/PanelParts.h"
#include "ui/ControlsManager.h"
#include "ui/CustomMenu.h"
#include "ui/HUDButton.h"

namespace aror {

Ref<BuildingInfoPopup> BuildingInfoPopup::create(const std::string& buildingKey)
{
    return make<BuildingInfoPopup>(buildingKey);
}

bool BuildingInfoPopup::init(const std::string& buildingKey)
{
    // Must come first: it sets `building`, which is used below without a test, and creates the
    // frame that the nodes are added to.
    if (!BuildingPopup::init(buildingKey))
        return false;
    const Point centre = screenCentre();
    GameUtils::resizeNodeToFitFrame({150, 180}, container->add(buildingPicture(building), centre + Point{-125, -24}));
    container->add(Sprite::create("ui-popup-descriptionholder.png"), centre + Point{75, -30});
    container->add(bodyText(building->getBlurb(), 18, TextColor::Body, {180, 200}, Align::Left),
                   centre + Point{80, -75});

    // Closes the popup, as the cross does. Both are registered under names of their own, so that
    // they can be told apart.
    const auto cool = menu->add(textButton("Cool!", weakCall(this, &UIOverlay::hide)), centre + Point{130, -100});
    ControlsManager::defaultManager().registerControl(cool, "cid-infopopup-cool");
    ControlsManager::defaultManager().registerControl(crossButton, "cid-infopopup-close");
    return true;
}

} // namespace aror
