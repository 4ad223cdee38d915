/*
 * Listens for dropped visitors and ends the goal when the worker and its destination satisfy
 * matchesVisitor(), while start() has guideVisitor() prepare one.
 */
#include "missions/DropVisitorMission.h"

#include "buildings/BuildingModel.h"
#include "characters/WorkerModel.h"
#include "characters/WorkerView.h"
#include "core/Events.h"

namespace aror {

void DropVisitorMission::track()
{
    observe(Event::DropVisitor, &DropVisitorMission::visitorDropped);
}

void DropVisitorMission::visitorDropped(WorkerModel& worker)
{
    const auto view = worker.getWorkerView();
    // A worker without a view or a destination can't be matched and is ignored.
    const auto destination = view ? view->getDestinationBuilding() : nullptr;
    if (destination && matchesVisitor(worker, destination->getModelKey()))
        end();
}

void DropVisitorMission::start()
{
    MissionGoal::start();
    guideVisitor(true, [] { return true; });
}

} // namespace aror
