/*
 * Ends its goal when a matching worker is hired, or at once on start if the world already meets
 * it. Both paths read the same parameters: a worker, a building, and a slot that is compared with
 * the size of the staff. Otherwise start opens the business's popup, with pointers if the mission
 * shows arrows.
 */
#include "missions/HireWorkerMission.h"

#include "buildings/BusinessModel.h"
#include "characters/CharacterMasterController.h"
#include "characters/WorkerModel.h"
#include "missions/ActionTypes.h"
#include "missions/Whereabouts.h"
#include "panels/buildings/BusinessPopup.h"
#include "ui/HUD.h"
#include "ui/HintsLayer.h"

namespace aror {
namespace {

int staffOf(const std::string& businessKey)
{
    const auto business = as<BusinessModel>(findBuilding(businessKey));
    return business ? static_cast<int>(business->getWorkers().size()) : 0;
}

} // namespace

void HireWorkerMission::track()
{
    observe(Event::HireWorker, &HireWorkerMission::workerHired);
}

void HireWorkerMission::workerHired(WorkerModel& worker)
{
    const std::string& business = worker.getBusinessKey();
    if (matchesWorker(worker, business) && paramCheck(parameter("slot"), std::to_string(staffOf(business))))
        end();
}

void HireWorkerMission::start()
{
    // Ending here skips the base start, so no started event is posted and no popup opens.
    if (checkIfFinshed()) {
        end();
        return;
    }
    MissionGoal::start();
    const auto panel = isConstructed(building()) ? BusinessPopup::create(building()) : nullptr;
    if (panel && showsArrows()) {
        HintsLayer::sharedLayer().showPointer({screenWidth() - 20, screenHeight() / 2 + 60}, 135)->setScaleY(-1);
        panel->setShowCloseButtonPointerOnRefresh(true);
    }
    HUD::commonHUD().overlayNeedsDisplay(panel);
}

bool HireWorkerMission::checkIfFinshed() const
{
    if (isSet(building()) && !isConstructed(building()))
        return false;
    // A named worker settles the question alone, and the slot is not looked at.
    if (isSet(workerName())) {
        const auto worker = CharacterMasterController::sharedController().getWorkerModelForName(workerName());
        return worker && (isSet(building()) ? worker->getBusinessKey() == building() : worker->isEmployed());
    }
    // With slot 3, a business of three or more workers meets the goal; without a slot the answer
    // is false.
    return as<BusinessModel>(findBuilding(building())) && isSet(parameter("slot")) &&
           staffOf(building()) >= toInt(parameter("slot"));
}

} // namespace aror
