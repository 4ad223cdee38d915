/*
 * Lists the businesses that a worker's region offers that worker, and hires the worker into the
 * one picked. readRows refills allBuildings and answers its size, and the row callback indexes
 * that same vector, so a row number holds only until the next read.
 */
#include "panels/buildings/BuildingsMasterList.h"

#include "buildings/BuildingController.h"
#include "buildings/BusinessModel.h"
#include "characters/CharacterController.h"
#include "characters/CharacterMasterController.h"
#include "map/Region.h"
#include "panels/Staffing.h"
#include "panels/buildings/BuildingMasterCell.h"

namespace aror {

Ref<BuildingsMasterList> BuildingsMasterList::create(const std::string& workerKey)
{
    return make<BuildingsMasterList>(workerKey);
}

void BuildingsMasterList::init(const std::string& key)
{
    workerKey = key;
    MatchingList::init<BuildingMasterCell>("Shops", [this](BuildingMasterCell& cell, int row) {
        cell.setBuilding(allBuildings[row], row);
        cell.setTarget(weakCall(this, &BuildingsMasterList::hireWorkerForBusiness));
    });
}

int BuildingsMasterList::readRows()
{
    // Emptied first, so that a worker without a controller gives no rows instead of the last ones.
    allBuildings.clear();
    if (const auto* people = CharacterMasterController::sharedController().controllerForCharacterKey(workerKey))
        allBuildings = people->getRegion()->getBuildingController()->getBusinesses(workerKey);
    return static_cast<int>(allBuildings.size());
}

void BuildingsMasterList::hireWorkerForBusiness(const BusinessModel& business)
{
    // The list closes whatever came of the hire.
    Staffing::hire(workerKey, business.getModelKey());
    hide();
}

} // namespace aror
