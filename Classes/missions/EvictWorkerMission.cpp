/*
 * Ends its goal when an eviction event brings a matching worker, and on start leads the player to
 * the residents of the named building.
 */
#include "missions/EvictWorkerMission.h"

#include "characters/WorkerModel.h"
#include "core/Events.h"
#include "missions/Whereabouts.h"
#include "panels/buildings/ResidentsPopup.h"
#include "ui/HUD.h"

namespace aror {

void EvictWorkerMission::track()
{
    observe(Event::EvictWorker, &EvictWorkerMission::workerEvicted);
}

void EvictWorkerMission::workerEvicted(WorkerModel& worker)
{
    if (matchesWorker(worker, worker.getResidenceKey()))
        end();
}

void EvictWorkerMission::start()
{
    MissionGoal::start();
    // A goal whose building can't be found starts all the same, without a popup.
    if (findBuilding(building()))
        HUD::commonHUD().overlayNeedsDisplay(ResidentsPopup::create(building()));
}

} // namespace aror
