/*
 * Offers the workers who could take a job in one business. init resolves the building before the
 * shared list set-up, because that set-up already calls readRows, which needs it. A refresh goes
 * through readRows again, so the rows follow the current candidates.
 */
#include "panels/buildings/BusinessWorkersPopup.h"

#include "buildings/BuildingModel.h"
#include "characters/CharacterController.h"
#include "map/Region.h"
#include "panels/PanelParts.h"
#include "panels/buildings/BusinessWorkerCell.h"

namespace aror {

Ref<BusinessWorkersPopup> BusinessWorkersPopup::create(const std::string& businessKey)
{
    return make<BusinessWorkersPopup>(businessKey);
}

bool BusinessWorkersPopup::init(const std::string& businessKey)
{
    business = findBuilding(businessKey);
    if (!business) {
        logWarning("There is no business {} to hire for", businessKey);
        return false;
    }
    MatchingList::init<BusinessWorkerCell>("Workers", [this](BusinessWorkerCell& cell, int row) {
        cell.setBusinessKey(business->getModelKey());
        cell.setCharacterModel(allWorkers[row], row);
    });
    return true;
}

int BusinessWorkersPopup::readRows()
{
    // The region is asked of the building itself, not taken from the one on screen.
    const Region* region = business->getController()->getRegion();
    allWorkers = region->getCharacterController()->getAllValidWorkers(business->getModelKey());
    return static_cast<int>(allWorkers.size());
}

} // namespace aror
