/*
 * Resolves keys through the master controllers, which cover the whole game rather than the region
 * on screen, and gives access to that region and its scrolling.
 */
#include "missions/Whereabouts.h"

#include "buildings/BuildingController.h"
#include "buildings/BuildingMasterController.h"
#include "buildings/BusinessModel.h"
#include "characters/CharacterMasterController.h"
#include "characters/CharacterModel.h"
#include "core/WorldLayer.h"
#include "map/Region.h"

namespace aror {

Ref<BuildingModel> findBuilding(const std::string& key)
{
    return BuildingMasterController::sharedController().getModelForKey(key);
}

Ref<BuildingModel> findBusinessSelling(const std::string& itemKey)
{
    // Looks first for the controller that knows the item, then asks it for the business.
    const BuildingController* controller = BuildingMasterController::sharedController().controllerForItemKey(itemKey);
    return controller ? controller->getBusinessModelForItem(itemKey) : nullptr;
}

Ref<GameObjectView> findCharacterView(const std::string& key)
{
    const auto model = CharacterMasterController::sharedController().getModelForKey(key);
    // Null can also mean that the character exists but has no view at present.
    return model ? model->getView() : nullptr;
}

bool isConstructed(const std::string& buildingKey)
{
    const auto building = findBuilding(buildingKey);
    return building && building->isConstructed();
}

Region& regionOnScreen()
{
    return *WorldLayer::sharedWorldLayer().getCurrentRegion();
}

void centreOn(const Ref<GameObjectView>& view, Region& region, bool hideTrays)
{
    // For a view at 500 that is 100 wide, on a screen 480 wide, this scrolls to 310, which puts
    // the view's middle, 550, at 240 on the screen.
    if (view)
        region.scrollTo(view->getX() + (view->width() - screenWidth()) / 2, hideTrays);
}

} // namespace aror
