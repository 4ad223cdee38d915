/*
 * Keeps the region's characters in two maps, models and views, under the same keys. Beside them,
 * allWorkers, allOwners and pendingWorker have to change in step whenever someone comes or goes. A
 * visitor enters through introduceWorker, rides between transportPendingWorker and
 * dropPendingWorker, and gets a home in rentWorker. Hiring, firing and evicting look the worker up
 * beyond this region, involve the building controller concerned, then change the model and post an
 * event. Registration has to come before the street, since CharacterLayer asks the view's
 * controller where the character enters. Saving covers housed workers and the owners' jobs;
 * loadCharacterFromDict restores the workers.
 */
#include "characters/CharacterController.h"

#include "buildings/BuildingController.h"
#include "buildings/BuildingMasterController.h"
#include "characters/CharacterLayer.h"
#include "characters/CharacterMasterController.h"
#include "characters/ListAction.h"
#include "characters/OwnerModel.h"
#include "characters/OwnerView.h"
#include "characters/WorkerFactory.h"
#include "characters/WorkerModel.h"
#include "characters/WorkerView.h"
#include "core/Analytics.h"
#include "core/Configuration.h"
#include "core/Events.h"
#include "core/WorldLayer.h"
#include "map/Region.h"
#include "map/Transporter.h"
#include "panels/characters/DreamJobRewardPopup.h"
#include "ui/HUD.h"
#include "ui/Prompts.h"

namespace aror {
namespace {

// The format string is checked at compile time, so a placeholder without an argument does not
// build.
template <class... Args>
void track(fmt::format_string<Args...> format, Args&&... arguments)
{
    Analytics::getInstance().trackEvent(fmt::format(format, std::forward<Args>(arguments)...));
}

Ref<WorkerModel> findWorker(const std::string& key)
{
    auto worker = CharacterMasterController::sharedController().getWorkerForKey(key);
    if (!worker)
        logWarning("There is no worker {}", key);
    return worker;
}

// May be null, and the callers read that differently: businessLetsGo takes it as consent,
// evictWorker skips the building's part, and hireWorker gives up.
BuildingController* controllerOfBuilding(const std::string& key)
{
    return BuildingMasterController::sharedController().controllerForBuildingKey(key);
}

// A business that is stocking keeps its workers.
bool businessLetsGo(const WorkerModel& worker)
{
    // The answer is the result of the building's own fireWorker call, not of a separate query, so
    // ask only when the worker is to leave on a yes.
    BuildingController* buildings = controllerOfBuilding(worker.getBusinessKey());
    return !buildings || buildings->fireWorker(worker.getModelKey(), worker.getBusinessKey());
}

Value actionEntry(const ListAction& action, int secondsLeft)
{
    return Value::dictionary({
        {"character", action.getCharacterKey()},
        {"time", secondsLeft},
        {"id", action.getKey()},
    });
}

} // namespace

// With cells of 32 points the strip starts at 96. The upper bound stays 0 until setMaxCharBounds
// is called, and CharacterLayer picks its walking targets below that bound.
void CharacterController::init()
{
    minCharBounds = 3 * Configuration::sharedConfig().getCellSize();
}

// Both maps must use the same key, because the removals look up model and view with one key. The
// controller is set here, so nothing may ask a model or view for it earlier.
void CharacterController::registerCharacter(const std::string& key, const Ref<CharacterModel>& model,
                                            const Ref<CharacterView>& view)
{
    models.set(key, model);
    views.set(key, view);
    model->setController(this);
    view->setController(this);
}

void CharacterController::addToStreet(const Ref<CharacterView>& view)
{
    if (viewLayer)
        viewLayer->addSubview(view);
}

CharacterLayer* CharacterController::getCharacterLayer() const
{
    return dynamic_cast<CharacterLayer*>(viewLayer);
}

// The visitor

Ref<WorkerView> CharacterController::getPendingView() const
{
    return pendingWorker ? pendingWorker->getWorkerView() : nullptr;
}

// The visitor is registered like anyone else but stays out of allWorkers. That is why
// getSettledWorkers, which walks the models, has to leave pendingWorker out by hand. Unlike
// addToStreet, this needs a CharacterLayer to be in place.
void CharacterController::introduceWorker(const Ref<WorkerModel>& model, const Ref<WorkerView>& view)
{
    pendingWorker = model;
    registerCharacter(model->getModelKey(), model, view);
    getCharacterLayer()->addPendingWorker(view);
}

void CharacterController::transportPendingWorker()
{
    if (const auto view = getPendingView()) {
        region->getTransporter()->pickupWorker(view);
        region->tintAllBuildings(true);
    }
}

// The tint is lifted even when there is no visitor left to drop, so that buildings tinted by
// transportPendingWorker do not stay that way.
void CharacterController::dropPendingWorker()
{
    if (const auto view = getPendingView())
        getCharacterLayer()->dropNewWorker(view);
    region->tintAllBuildings(false);
}

void CharacterController::removePendingWorker()
{
    // The copy keeps the model alive while removeWorker, working from its key, clears
    // pendingWorker.
    if (const auto worker = pendingWorker)
        removeWorker(worker->getModelKey());
}

// An unknown key, or one that belongs to an owner, changes nothing. The building is not told, so
// evictWorker does that before it comes here.
void CharacterController::removeWorker(const std::string& key)
{
    const auto worker = as<WorkerModel>(models.get(key));
    if (!worker)
        return;
    // The key may be the view's own, so the view has to outlive its use.
    const auto view = views.get(key);
    if (view)
        view->removeFromParent();
    models.erase(key);
    views.erase(key);
    std::erase(allWorkers, worker);
    if (pendingWorker == worker)
        pendingWorker = nullptr;
}

// Homes and jobs

void CharacterController::workerSpawned(const std::string& key, const Ref<WorkerModel>& model,
                                        const Ref<WorkerView>& view)
{
    // Registration and moving in precede addToStreet, because the layer reads the view's
    // controller and takes the entry column from the worker's residence.
    registerCharacter(key, model, view);
    allWorkers.push_back(model);
    if (model->isHoused()) {
        moveIn(*model);
        view->rented();
    }
    addToStreet(view);
}

// Registering the first worker again would list them twice in allWorkers. The residence key is set
// before moveIn, which reads it from the model. This method does not touch pendingWorker itself,
// and as long as that still names the tenant, getSettledWorkers leaves them out.
void CharacterController::rentWorker(const Ref<WorkerView>& view, const std::string& residenceKey)
{
    const auto model = view->getWorkerModel();
    if (!model)
        return;
    // The first worker was placed in the world before the taxi ride.
    if (!model->getIsFirstWorker()) {
        registerCharacter(view->getViewKey(), model, view);
        allWorkers.push_back(model);
    }
    model->setResidenceKey(residenceKey);
    moveIn(*model);
    WorkerFactory::defaultFactory().firstWorkerRented();
}

// The building takes the worker in before the event goes out, so listeners find the move already
// made.
void CharacterController::moveIn(WorkerModel& worker)
{
    region->getBuildingController()->workerWillJoinResidence(worker.getModelKey(), worker.getResidenceKey());
    post(Event::RentWorker, &worker);
}

void CharacterController::evictWorker(const std::string& key)
{
    const auto worker = findWorker(key);
    if (!worker)
        return;
    const std::string& home = worker->getResidenceKey();
    // The business is asked before anything changes, so a refusal leaves home, job and
    // registration as they were. Jobless workers skip the question.
    if (worker->isEmployed() && !businessLetsGo(*worker)) {
        showAlert("Cannot evict busy worker!");
        track("tried to evict worker from {} but cannot fire yet -- working at {}", home, worker->getBusinessKey());
        return;
    }

    track("evicting worker from building {} working at {}", home,
          worker->isEmployed() ? worker->getBusinessKey() : "UNEMPLOYED");
    // Posted while the worker is still registered and the building has not yet been told, so
    // listeners can read the old home and job from the model.
    post(Event::EvictWorker, worker.get());
    if (BuildingController* buildings = controllerOfBuilding(home))
        buildings->evictWorker(worker->getModelKey(), home);
    // The worker may belong to another region, and only that region's controller holds the map
    // entries; calling removeWorker on this one would then find nobody.
    worker->getCharacterController()->removeWorker(worker->getModelKey());
}

void CharacterController::hireWorker(const std::string& key, const std::string& businessKey)
{
    const auto worker = findWorker(key);
    BuildingController* buildings = controllerOfBuilding(businessKey);
    if (!buildings)
        logWarning("There is no business {} to hire {}", businessKey, key);
    if (!worker || !buildings)
        return;
    // Any current job blocks the hire, including one at this same business. The worker has to be
    // fired first.
    if (worker->isEmployed()) {
        showAlert("Worker is already employed!");
        track("tried to hire employee away from {} to work at {} but failed", worker->getBusinessKey(), businessKey);
        return;
    }

    track("hiring employee to work at {}", businessKey);
    worker->setBusinessKey(businessKey);
    buildings->hireWorker(worker->getModelKey(), worker->getBusinessKey());
    // The flag limits the reward popup to one for each stay in the dream job. The free fireWorker
    // clears it, so being hired there again later shows the popup again.
    if (!worker->getHasDreamJob() && worker->getDreamJob() == worker->getBusinessKey()) {
        worker->setHasDreamJob(true);
        characterOverlayNeedsDisplay(DreamJobRewardPopup::create(worker->getModelKey(), worker->getBusinessKey()));
    }
    post(Event::HireWorker, worker.get());
}

void CharacterController::fireWorker(const std::string& key)
{
    const auto worker = findWorker(key);
    if (!worker || !worker->isEmployed())
        return;
    if (businessLetsGo(*worker)) {
        // The qualification is needed: inside the class the plain name finds the member function,
        // which takes a key.
        aror::fireWorker(*worker);
    } else {
        showAlert("Worker is busy, cannot fire right now!");
        track("tried to fire employee from {} but failed", worker->getBusinessKey());
    }
}

void fireWorker(WorkerModel& worker)
{
    // The event and the tracking come before the key is cleared, because both still need the
    // business that the worker is leaving.
    post(Event::FireWorker, &worker);
    track("firing employee from {}", worker.getBusinessKey());
    worker.setBusinessKey({});
    worker.setHasDreamJob(false);
}

void CharacterController::startWork(const std::string& key)
{
    if (const auto worker = findWorker(key)) {
        worker->setState(WorkerState::Working);
        worker->getWorkerView()->startWork();
    }
}

// Changes the state alone. The job stays, and unlike in startWork the view is not called here.
void CharacterController::stopWork(const std::string& key)
{
    if (const auto worker = findWorker(key))
        worker->setState(WorkerState::Resident);
}

// Models also holds owners, for whom the cast yields null. The order is that of the map, not of
// arrival as in allWorkers.
std::vector<Ref<WorkerModel>> CharacterController::getSettledWorkers() const
{
    std::vector<Ref<WorkerModel>> workers;
    for (const auto& [key, model] : models)
        if (auto worker = as<WorkerModel>(model); worker && worker != pendingWorker)
            workers.push_back(std::move(worker));
    return workers;
}

std::vector<Ref<WorkerModel>> CharacterController::getAllValidWorkers(const std::string& businessKey) const
{
    auto workers = getSettledWorkers();
    std::erase_if(workers,
                  [&](const auto& worker) { return worker->isEmployed() && worker->getBusinessKey() == businessKey; });
    // If exactly one of the two has a job, the jobless one goes first; otherwise the higher
    // productivity does. Jobless workers with 3 and 7 and an employed one with 9 come out as 7, 3,
    // 9. Equals keep their order from the map.
    std::ranges::stable_sort(workers, [](const auto& one, const auto& other) {
        if (one->isEmployed() != other->isEmployed())
            return other->isEmployed();
        return one->getProductivity() > other->getProductivity();
    });
    return workers;
}

std::vector<Ref<WorkerModel>> CharacterController::getAllUnemployedWorkers() const
{
    // The empty key names no business, so it serves only to get the sorted list, from which
    // everyone with a job is then dropped.
    auto workers = getAllValidWorkers({});
    std::erase_if(workers, [](const auto& worker) { return worker->isEmployed(); });
    return workers;
}

// The visitor is searched too. If several workers share the name, the first in map order is
// returned.
Ref<WorkerModel> CharacterController::getWorkerModelForName(const std::string& name) const
{
    for (const auto& [key, model] : models)
        if (auto worker = as<WorkerModel>(model); worker && worker->getCharacterName() == name)
            return worker;
    return nullptr;
}

// Owners

void CharacterController::ownerSpawned(const std::string& key, const Ref<OwnerModel>& model, const Ref<OwnerView>& view)
{
    // An owner already under this key is taken out first; otherwise the old view would stay on the
    // street with no entry leading to it.
    removeOwner(key);
    registerCharacter(key, model, view);
    allOwners.set(key, model);
    addToStreet(view);
    postValue(Event::NewOwnerSpawned, key);
}

void CharacterController::removeOwner(const std::string& key)
{
    // Model and view are fetched before the maps let go of them. Their controller is then cleared,
    // so that one still held elsewhere does not point back here. For an unknown key nothing
    // happens.
    const auto model = models.get(key);
    const auto view = views.get(key);
    models.erase(key);
    allOwners.erase(key);
    views.erase(key);
    if (model)
        model->setController(nullptr);
    if (view)
        view->setController(nullptr);
    if (view && viewLayer)
        viewLayer->removeSubview(view);
}

std::string CharacterController::getRandomOwnerKey(const std::string& leftOut) const
{
    const auto owner = allOwners.size() < 2 ? nullptr : getRandomOwner(leftOut);
    return owner ? owner->getViewKey() : std::string{};
}

// Unlike getRandomOwnerKey, this asks for no second owner: a lone owner is returned unless it is
// the one left out. The empty check has to come before the random pick.
Ref<OwnerView> CharacterController::getRandomOwner(const std::string& leftOut) const
{
    auto keys = allOwners.keys();
    std::erase(keys, leftOut);
    return keys.empty() ? nullptr : as<OwnerView>(views.get(randomOf(keys)));
}

// Anyone

Ref<CharacterModel> CharacterController::getModelForKey(const std::string& key) const
{
    return as<CharacterModel>(models.get(key));
}

Ref<CharacterView> CharacterController::getViewForKey(const std::string& key) const
{
    return as<CharacterView>(views.get(key));
}

void CharacterController::scrollToCharacter(const std::string& key)
{
    const auto view = getViewForKey(key);
    if (!view)
        return;
    // For a view 40 wide at x 1000 on a screen 480 wide, this gives 1000 - 240 + 20 = 780. The
    // scroll applies to the world's current region, which need not be this one.
    const float x = view->getX() - screenWidth() / 2 + view->width() / 2;
    WorldLayer::sharedWorldLayer().getCurrentRegion()->scrollTo(x, true);
    view->selected();
}

void CharacterController::overlayClosedForCharacter(const std::string& key)
{
    if (const auto view = getViewForKey(key))
        view->overlayClosed();
}

void CharacterController::characterOverlayNeedsDisplay(const Ref<UIOverlay>& overlay)
{
    HUD::commonHUD().overlayNeedsDisplay(overlay);
}

// Owners enter at their business, workers at their home. If no building view has that key, as for
// a worker without a home, the column is a random one from 10 to 14.
int CharacterController::getSpawnPointForView(const CharacterView& view) const
{
    std::string buildingKey;
    if (const auto owner = as<OwnerModel>(view.getModel()))
        buildingKey = owner->getBusinessKey();
    else if (const auto worker = as<WorkerModel>(view.getModel()))
        buildingKey = worker->getResidenceKey();
    else
        return -1;

    const auto building = region->getBuildingController()->getViews().get(buildingKey);
    return building ? clampToInt(building->getGridPosition().x) : 10 + randomBelow(5);
}

// The saved game

Value CharacterController::savedCharacters() const
{
    Value entries = Value::array();
    for (const auto& [key, model] : models)
        if (const auto worker = as<WorkerModel>(model); worker && worker->isHoused())
            entries.append(worker->save());
    return entries;
}

// Each owner yields at most one entry, and a running job goes before an unpaid one. A story-based
// job is not written, but an uncollected reward of the same owner still is.
Value CharacterController::savedListActions() const
{
    Value entries = Value::array();
    for (const auto& [key, owner] : allOwners) {
        // No time left stands for a reward that waits, so a running job keeps at least a second.
        if (const auto& job = owner->getAction(); job && !job->getIsStoryBased())
            entries.append(actionEntry(*job, std::max(1, clampToInt(job->getTimeTillCompletion()))));
        else if (const auto& unpaid = owner->getOwnerView()->getUncollectedAction())
            entries.append(actionEntry(*unpaid, 0));
    }
    return entries;
}

void CharacterController::loadCharacterFromDict(const Value& entry)
{
    const auto model = WorkerModel::load(entry);
    const std::string& key = model->getModelKey();
    // The key is checked across all regions before anything is registered, so a duplicate entry
    // cannot replace a worker who is already there.
    if (key.empty() || CharacterMasterController::sharedController().getModelForKey(key)) {
        logWarning("Skipping a saved worker whose id \"{}\" is empty or taken", key);
        return;
    }

    const auto view = WorkerView::load(WorkerFactory::getAnimNodeForWorker(model), key);
    // Unlike workerSpawned, this does not go through moveIn, so loading posts no RentWorker and
    // missions do not count it as a new tenant.
    registerCharacter(key, model, view);
    if (model->getDreamJob().empty())
        model->setDreamJob(WorkerFactory::randomDreamJob(region->getKey()));
    addToStreet(view);
    allWorkers.push_back(model);
    if (model->isEmployed())
        view->loadForWork();
}

} // namespace aror
