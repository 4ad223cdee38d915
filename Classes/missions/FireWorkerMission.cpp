/*
 * Ends its goal when a firing event brings a matching worker, and on start leads the player to the
 * popup of the named business.
 */
#include "missions/FireWorkerMission.h"

#include "characters/WorkerModel.h"
#include "core/Events.h"
#include "missions/Whereabouts.h"
#include "panels/buildings/BusinessPopup.h"
#include "ui/HUD.h"

namespace aror {

void FireWorkerMission::track()
{
    observe(Event::FireWorker, &FireWorkerMission::workerFired);
}

void FireWorkerMission::workerFired(WorkerModel& worker)
{
    if (matchesWorker(worker, worker.getBusinessKey()))
        end();
}

void FireWorkerMission::start()
{
    MissionGoal::start();
    // With no building to be found, the goal starts without a popup.
    if (findBuilding(building()))
        HUD::commonHUD().overlayNeedsDisplay(BusinessPopup::create(building()));
}

} // namespace aror
