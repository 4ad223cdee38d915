/*
 * Prepares the City for the tutorial: it loads two buildings and finishes them, scrolls to the
 * first, and sends an owner from either side towards its edge. All positions derive from that
 * first shop, so nothing moves without it. A missing owner is logged and skipped.
 */
#include "core/TutorialScene.h"

#include "buildings/BuildingController.h"
#include "buildings/BuildingFactory.h"
#include "buildings/BuildingModel.h"
#include "characters/CharacterController.h"
#include "characters/OwnerModel.h"
#include "characters/OwnerView.h"
#include "core/Configuration.h"
#include "core/RecordIds.h"
#include "map/Region.h"
#include "map/RegionManager.h"

namespace aror {
namespace {

Ref<GameObjectView> addFinishedBuilding(Region& region, const std::string& id)
{
    BuildingController* buildings = region.getBuildingController();
    BuildingFactory::defaultFactory().loadBuildingForController(buildings, id);
    // Completes the construction at once, so that the shop stands finished when the tutorial
    // opens.
    if (const auto model = as<BuildingModel>(buildings->getModels().get(id)))
        model->constructionCompleted(false);
    return buildings->getViews().get(id);
}

// The owner must already be among the region's characters. Returns null if the model or its view
// is missing.
Ref<OwnerView> walkOwner(Region& region, const std::string& id, float fromX, float toX)
{
    const auto model = as<OwnerModel>(region.getCharacterController()->getModels().get(id));
    const auto view = model ? as<OwnerView>(model->getView()) : nullptr;
    if (!view) {
        logWarning("The tutorial's owner {} is missing", id);
        return nullptr;
    }
    const float y = 2 * Configuration::sharedConfig().getCellSize();
    view->setPosition({fromX, y});
    view->moveTo({toX, y});
    model->setCanInteract(false);
    return view;
}

} // namespace

void stageTutorialScene()
{
    Region* city = RegionManager::sharedManager().getRegion(RecordId::City);
    const auto firstShop = city ? addFinishedBuilding(*city, RecordId::FirstBusiness) : nullptr;
    if (!firstShop) {
        logWarning("The tutorial's first shop is missing");
        return;
    }
    addFinishedBuilding(*city, RecordId::SecondBusiness);

    // The shop's x plus its width; with x 400 and width 200 the edge is 600.
    const float edge = firstShop->getX() + firstShop->width();
    // Puts the edge in the middle of the screen: for edge 600 and a screen 480 wide, it scrolls to
    // 360.
    city->scrollTo(edge - screenWidth() / 2, false);
    // Both owners walk 100 units, and so stop 60 apart: with edge 600, one goes from 500 to 600,
    // the other from 760 to 660.
    walkOwner(*city, RecordId::FirstTutorialOwner, edge - 100, edge);
    if (const auto neighbour = walkOwner(*city, RecordId::SecondTutorialOwner, edge + 160, edge + 60))
        neighbour->setMood("happy");
}

} // namespace aror
