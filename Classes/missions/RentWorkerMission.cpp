/*
 * Ends the goal when a fitting worker is given a home, and guides the player there when it starts.
 * Both rental events lead to updateForObject, but the instant one counts only for an instant goal.
 */
#include "missions/RentWorkerMission.h"

#include "characters/WorkerModel.h"
#include "characters/WorkerView.h"
#include "core/Events.h"
#include "core/User.h"
#include "missions/Whereabouts.h"
#include "panels/buildings/ResidentsPopup.h"
#include "ui/HUD.h"
#include "ui/HintsLayer.h"

namespace aror {

void RentWorkerMission::track()
{
    observe(Event::RentWorker, &RentWorkerMission::workerRented);
    observe(Event::RentWorkerInstant, &RentWorkerMission::workerInstantRented);
}

void RentWorkerMission::workerInstantRented(WorkerModel& worker)
{
    if (isInstant())
        updateForObject(worker);
}

void RentWorkerMission::updateForObject(const WorkerModel& worker)
{
    if (matchesWorker(worker, worker.getResidenceKey()))
        end();
}

void RentWorkerMission::start()
{
    MissionGoal::start();
    if (!isInstant())
        leadToVisitor();
    else if (isConstructed(building()))
        HUD::commonHUD().overlayNeedsDisplay(ResidentsPopup::create(building()));
}

// The further the player has come, the less help there is.
void RentWorkerMission::leadToVisitor() const
{
    const int level = User::defaultUser().getLevel();
    // The condition holds up to level 4, and from level 5 about one time in three. The pointer is
    // given up earlier, after level 3.
    const auto visitor = guideVisitor(level == 2, [level] { return level <= 4 || randomBelow(3) == 0; });
    if (visitor && level <= 3)
        HintsLayer::sharedLayer().showNodePointer(visitor, {30, 100}, 90);
}

} // namespace aror
