/*
 * Carries out what panels ask for homes and jobs by looking up the controller in charge of a key
 * and passing the request on. The functions keep no state and hold no models between calls, so a
 * prompt's answer works on what exists when it is given. After a request to hire, fire, evict or
 * rent, the overlays are refreshed, except when there is no room to rent.
 */
#include "panels/Staffing.h"

#include "buildings/BuildingController.h"
#include "buildings/BuildingMasterController.h"
#include "buildings/ResidenceModel.h"
#include "characters/CharacterController.h"
#include "characters/CharacterMasterController.h"
#include "characters/WorkerModel.h"
#include "core/Wallet.h"
#include "map/Region.h"
#include "panels/PanelParts.h"
#include "ui/HUD.h"
#include "ui/Prompts.h"

namespace aror {

namespace {

// May be null, which the callers take to mean that there is nothing to do.
CharacterController* controllerOf(const std::string& workerKey)
{
    return CharacterMasterController::sharedController().controllerForCharacterKey(workerKey);
}

} // namespace

void Staffing::hire(const std::string& workerKey, const std::string& businessKey)
{
    if (CharacterController* characters = controllerOf(workerKey))
        characters->hireWorker(workerKey, businessKey);
    // Runs even when no controller was found, so a popup that still lists a vanished worker is
    // brought up to date.
    HUD::commonHUD().refreshOverlays();
}

void Staffing::fire(const std::string& workerKey)
{
    if (CharacterController* characters = controllerOf(workerKey))
        characters->fireWorker(workerKey);
    HUD::commonHUD().refreshOverlays();
}

void Staffing::evict(const std::string& workerKey)
{
    if (CharacterController* characters = controllerOf(workerKey))
        characters->evictWorker(workerKey);
    HUD::commonHUD().refreshOverlays();
}

void Staffing::confirmFire(const std::string& workerKey, const std::string& businessKey)
{
    // The keys are captured by value because the answer comes after this call has returned. By
    // then the worker may have changed jobs, so the business is compared again: a prompt opened
    // for one shop cannot dismiss someone from another.
    showAlert("Are you sure you want to fire Worker?", "Yes", [workerKey, businessKey] {
        const auto worker = CharacterMasterController::sharedController().getWorkerForKey(workerKey);
        if (worker && worker->getBusinessKey() == businessKey)
            fire(workerKey);
    });
}

void Staffing::confirmEvict(const std::string& workerKey)
{
    // No second check is needed here, as `evict` passes over a key without a controller.
    showAlert("Are you sure you want to Evict?", "Yes", [workerKey] { evict(workerKey); });
}

bool Staffing::hasCandidates(const std::string& businessKey)
{
    // The candidates come from the character controller of the business's own region. An unknown
    // business has none.
    const auto* buildings = BuildingMasterController::sharedController().controllerForBuildingKey(businessKey);
    return buildings && !buildings->getRegion()->getCharacterController()->getAllValidWorkers(businessKey).empty();
}

Staffing::RentResult Staffing::rentRoomForGem(const std::string& residenceKey)
{
    // The cast gives null for a building that is not a residence, which counts as having no room.
    // Room is tested before gems, so a full residence never leads to the offer of gems.
    const auto residence = as<ResidenceModel>(findBuilding(residenceKey));
    if (!residence || residence->getEmptyResidenceSlots() <= 0)
        return RentResult::NoRoom;

    const bool paid = Wallet::sharedWallet().canSpendGems(RoomPriceInGems);
    if (paid)
        BuildingMasterController::sharedController().controllerForBuildingKey(residenceKey)->rentSlot(residenceKey);
    else
        showOutOfGemsAlert();
    // Reached with or without enough gems, but not when there was no room.
    HUD::commonHUD().refreshOverlays();
    return paid ? RentResult::Rented : RentResult::NoGems;
}

} // namespace aror
