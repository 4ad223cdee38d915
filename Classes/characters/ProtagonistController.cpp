/*
 * Keeps one model and one view for the protagonist and hands that same pair from region to region.
 * init must run first, since the other calls use the model and the view that it makes.
 */
#include "characters/ProtagonistController.h"

#include "characters/CharacterController.h"
#include "characters/CharacterFactory.h"
#include "characters/OwnerModel.h"
#include "characters/OwnerView.h"
#include "core/RecordIds.h"
#include "core/WorldLayer.h"
#include "map/Region.h"

namespace aror {

ProtagonistController& ProtagonistController::sharedController()
{
    return singleton<ProtagonistController>();
}

void ProtagonistController::init()
{
    protagonistController = RecordId::Protagonist;
    const Value& record = CharacterFactory::defaultFactory().getCharactersInfo()[protagonistController];
    if (!record)
        logWarning("The \"characters\" document has no protagonist {}", protagonistController);
    model = OwnerModel::create(record, protagonistController);
    view = OwnerView::create(record, protagonistController);
}

void ProtagonistController::spawnProtagonistInRegion(Region* region)
{
    if (currentRegion)
        currentRegion->getCharacterController()->removeOwner(protagonistController);
    currentRegion = region;
    region->getCharacterController()->ownerSpawned(protagonistController, model, view);
}

void ProtagonistController::regionSwitched()
{
    // A protagonist who is busy or in a talk stays in the former region, and nothing here tries
    // again before the next call.
    if (model->characterIdle() && !view->isTalkPartner())
        spawnProtagonistInRegion(WorldLayer::sharedWorldLayer().getCurrentRegion());
}

} // namespace aror
