/*
 * Counts down to the next visitor and builds workers from random traits. When the time is up,
 * update draws a region that can take a visitor, a target building is chosen there, and the new
 * worker is introduced with it. The worker's number moves on only after the worker is made, so two
 * calls of createWorker in a row can give the same key.
 */
#include "characters/WorkerFactory.h"

#include "buildings/BuildingController.h"
#include "buildings/BuildingFactory.h"
#include "buildings/BuildingModel.h"
#include "characters/CharacterController.h"
#include "characters/CharacterFactory.h"
#include "characters/CharacterMasterController.h"
#include "characters/WorkerLooks.h"
#include "characters/WorkerModel.h"
#include "characters/WorkerView.h"
#include "core/Events.h"
#include "core/RecordIds.h"
#include "core/User.h"
#include "map/Region.h"
#include "map/RegionManager.h"
#include "map/Transporter.h"
#include "missions/TutorialManager.h"

#include <limits>

namespace aror {
namespace {

// The one step of the tutorial that waits for a visitor.
constexpr int VisitorTutorialStep = 13;

bool tutorialHoldsVisitors()
{
    // In an active tutorial visitors are held back at each step but 13, and update then leaves the
    // countdown where it stands.
    const TutorialManager& tutorial = TutorialManager::defaultManager();
    return tutorial.tutorialActive() && tutorial.getStepNumber() != VisitorTutorialStep;
}

bool canTakeVisitor(const Region& region)
{
    // A region takes one visitor at a time: it is passed over while one is pending or the
    // transporter is busy.
    return !region.getBuildingController()->getConstructedBuildingModels().empty() &&
           !region.getCharacterController()->getPendingWorker() && region.getTransporter()->isIdle();
}

// One visitor in three is a beginner.
int randomSkill()
{
    // Beginners draw from 1 to 3 and the others from 1 to 7, so low skills are likelier: skill 1
    // has a chance of 13 in 63, skill 7 only 6 in 63.
    return 1 + randomBelow(randomBelow(3) == 0 ? 3 : 7);
}

} // namespace

WorkerFactory& WorkerFactory::defaultFactory()
{
    return singleton<WorkerFactory>();
}

void WorkerFactory::load(const Value& section)
{
    timeTillNextSpawn = section["timetillspawn"].toDouble();
    nextWorkerID = clampToInt(section["nextworkerid"].toDouble());
    firstWorker = section["firstworker"].toBool();
}

void WorkerFactory::update(float seconds)
{
    if (paused || tutorialHoldsVisitors())
        return;
    timeTillNextSpawn -= seconds;
    if (timeTillNextSpawn > 0)
        return;

    auto regions = RegionManager::sharedManager().getRegions().values();
    std::erase_if(regions, [](const auto& region) { return !canTakeVisitor(*region); });
    // With no region left the countdown is not restarted, so the next tick searches again.
    if (!regions.empty())
        spawnNewWorkerForRegion(randomOf(regions).get());
}

void WorkerFactory::restartCountdown()
{
    timeTillNextSpawn = User::defaultUser().getVisitorSpawnTime();
}

void WorkerFactory::spawnNewWorkerForRegion(Region* region)
{
    const auto target = chooseTarget(*region);
    // Without a target neither the number nor the countdown changes.
    if (!target)
        return;
    const NewWorker visitor = createWorker(region->getKey());
    visitor.view->setDestinationBuilding(target);
    region->introduceWorker(visitor.model, visitor.view);
    advanceWorkerID();
    restartCountdown();
}

Ref<BuildingModel> WorkerFactory::chooseTarget(Region& region) const
{
    BuildingController& buildings = *region.getBuildingController();
    if (firstWorker)
        return buildings.getModelForKey(RecordId::FirstResidence);

    auto targets = buildings.getConstructedBuildingModels();
    // canTakeVisitor counts the tree as a building, so a region with nothing but the tree gets
    // this far and ends with no target.
    std::erase_if(targets, [](const auto& building) { return building->getModelKey() == RecordId::ChristmasTree; });
    return targets.empty() ? nullptr : randomOf(targets);
}

void WorkerFactory::addNewWorkerToResidence(CharacterController* controller, const std::string& residenceKey)
{
    const NewWorker tenant = createWorker(controller->getRegion()->getKey());
    // The tenant has a home before the controller and the event listeners see the model.
    tenant.model->setResidenceKey(residenceKey);
    controller->workerSpawned(tenant.key, tenant.model, tenant.view);
    advanceWorkerID();
    restartCountdown();
    post(Event::RentWorkerInstant, tenant.model.get());
    post(Event::RentWorker, tenant.model.get());
}

WorkerFactory::NewWorker WorkerFactory::createWorker(const std::string& regionKey)
{
    const std::string key = nextKey();
    const auto model = WorkerModel::create(inventWorker(regionKey), key);
    // inventWorker writes no "isfirstworker" entry, so it is the factory's own flag that picks the
    // generic figure here.
    return {key, model, WorkerView::create(firstWorker ? getGenericWorker() : getAnimNodeForWorker(model), key)};
}

WorkerFactory::NewWorker WorkerFactory::createFirstWorker(const std::string& regionKey)
{
    NewWorker worker = createWorker(regionKey);
    advanceWorkerID();
    return worker;
}

Value WorkerFactory::inventWorker(const std::string& regionKey) const
{
    const auto& people = CharacterMasterController::sharedController();
    const bool male = !firstWorker && randomBelow(2) == 1;
    return Value::dictionary({
        {"gender", Value::bit(male)},
        {"name", firstWorker ? "Zaze Guy" : people.getValidWorkerName(male)},
        {"appearance", WorkerLooks::invent(male, firstWorker ? 2 : 1 + randomBelow(4))},
        {"skill", randomSkill()},
        {"blurb", people.getValidWorkerBlurb()},
        {"dreamjob", firstWorker ? RecordId::FirstBusiness : randomDreamJob(regionKey)},
    });
}

std::string WorkerFactory::randomDreamJob(const std::string& regionKey)
{
    const auto businesses = BuildingFactory::defaultFactory().getAllPossibleBusinessesForRegion(regionKey);
    // An empty key stands for no dream job, and WorkerModel::save then leaves the entry out.
    return businesses.empty() ? std::string{} : randomOf(businesses);
}

// A saved game that has lost its count must not hand out the key of someone who lives here.
std::string WorkerFactory::nextKey()
{
    const auto key = [this] { return fmt::format("Worker_{}", nextWorkerID); };
    // If nextWorkerID is 4 while Worker_4 and Worker_5 exist, the loop raises it to 6 and the key
    // is Worker_6. The lambda reads the number afresh on each call.
    while (CharacterMasterController::sharedController().getModelForKey(key()))
        advanceWorkerID();
    return key();
}

void WorkerFactory::advanceWorkerID()
{
    // Adding one to the largest int would be undefined, so the count wraps to 0. nextKey then
    // steps over the numbers still in use.
    nextWorkerID = nextWorkerID == std::numeric_limits<int>::max() ? 0 : nextWorkerID + 1;
}

Ref<AnimationNode> WorkerFactory::getAnimNodeForWorker(const Ref<WorkerModel>& worker, float scale)
{
    return worker->getIsFirstWorker() ? getGenericWorker()
                                      : makeNewAnimNodeForDictionary(worker->getAppearance(), scale);
}

Ref<AnimationNode> WorkerFactory::getGenericWorker()
{
    if (auto figure = CharacterFactory::defaultFactory().getAnimNodeForCharacter(RecordId::FirstWorker))
        return figure;
    logWarning("The \"characters\" document has no figure for the first worker");
    return makeNewAnimNodeForDictionary(WorkerLooks::invent(false, 2), CharacterFactory::StreetScale);
}

Ref<AnimationNode> WorkerFactory::makeNewAnimNodeForDictionary(const Value& appearance, float scale)
{
    const auto skeleton = Skeleton::create(AnimationNode::getDataFor("workers.json", "workers.atlas", scale));
    // The skin and the setup pose come first, and the attachments for this appearance are put on
    // over them.
    skeleton->setSkin(WorkerLooks::skinOf(appearance));
    skeleton->setToSetupPose();

    auto node = AnimationNode::createWithSkeleton(skeleton);
    node->setCustomAttachments(WorkerLooks::attachmentsOf(appearance));
    node->setApplyCustomAttachments(true);
    node->applyCustomAttachments();
    return node;
}

} // namespace aror
