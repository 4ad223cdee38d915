/*
 * Holds what missions about workers share: comparing a worker and a building with the mission's
 * parameters, choosing a picture, and leading a visitor to the right building. The visitor is the
 * pending worker of the region on screen, and guideVisitor() can call for one if there is none.
 */
#include "missions/WorkerMission.h"

#include "buildings/BuildingController.h"
#include "buildings/BuildingModel.h"
#include "characters/CharacterController.h"
#include "characters/CharacterMasterController.h"
#include "characters/WorkerFactory.h"
#include "characters/WorkerModel.h"
#include "characters/WorkerView.h"
#include "map/Region.h"
#include "missions/ActionTypes.h"
#include "missions/Thumbnails.h"
#include "missions/Whereabouts.h"

namespace aror {

// All four parameters have to pass, and each is compared as text, so the skill and the gender are
// converted first.
bool WorkerMission::matchesVisitor(const WorkerModel& worker, const std::string& buildingKey) const
{
    return paramCheck(building(), buildingKey) &&
           paramCheck(parameter("skill"), std::to_string(worker.getProductivity())) &&
           paramCheck(parameter("gender"), worker.getIsMale() ? "male" : "female") &&
           paramCheck(workerName(), worker.getCharacterName());
}

bool WorkerMission::matchesWorker(const WorkerModel& worker, const std::string& buildingKey) const
{
    // The parameter tells whether the worker has a dream job, not which one.
    return matchesVisitor(worker, buildingKey) &&
           paramCheck(parameter("dreamjob"), worker.getDreamJob().empty() ? "false" : "true");
}

Ref<Node> WorkerMission::getThumbnail() const
{
    return buildingThumbnail(building());
}

Ref<Node> WorkerMission::workerThumbnail() const
{
    // Without a worker's name the building stands in; a name that no worker has gives no picture.
    if (!isSet(workerName()))
        return buildingThumbnail(building());
    const auto worker = CharacterMasterController::sharedController().getWorkerModelForName(workerName());
    if (!worker)
        return nullptr;

    const auto figure = WorkerFactory::getAnimNodeForWorker(worker, 0.2f);
    // A negative scale mirrors the figure.
    if (const auto& skeleton = figure->getSkeleton())
        skeleton->setScaleX(-1);
    figure->setContentSize({30, 30});
    figure->place({0, -35}, Anchor::TopRight);
    return figure;
}

Ref<WorkerView> WorkerMission::guideVisitor(bool summon, const std::function<bool()>& redirect) const
{
    Region& region = regionOnScreen();
    // Looked up in the region on screen alone, so a building in another region ends the guiding
    // here.
    const auto destination = region.getBuildingController()->getModelForKey(building());
    if (!destination)
        return nullptr;

    const CharacterController& people = *region.getCharacterController();
    // A visitor who is already waiting is used before a new one is called for.
    if (summon && !people.getPendingWorker())
        WorkerFactory::defaultFactory().spawnNewWorkerForRegion(&region);
    // Asked again, because the call above may have brought a visitor, who may still have no view.
    auto visitor = people.getPendingWorker() ? people.getPendingWorker()->getWorkerView() : nullptr;
    if (!visitor)
        return nullptr;

    // redirect() comes last so that it is called only when the visitor is headed elsewhere and the
    // building is standing. If it declines, the region still pans to the visitor, who keeps the
    // old destination.
    if (visitor->getDestinationBuilding() != destination && isConstructed(building()) && redirect())
        visitor->setDestinationBuilding(destination);
    region.panToGameObject(visitor);
    return visitor;
}

} // namespace aror
