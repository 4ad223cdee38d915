/*
 * Answers questions about the whole city by asking the region controllers one after another, in
 * the order they were added. Lookups by key or by name stop at the first controller with a match,
 * while the lists of workers are joined from all of them. The names and blurbs in use are
 * collected afresh from those lists on every call, and a new name or blurb is drawn from a
 * property list with the used ones left out.
 */
#include "characters/CharacterMasterController.h"

#include "characters/CharacterController.h"
#include "characters/OwnerModel.h"
#include "characters/WorkerModel.h"

namespace aror {
namespace {

using Workers = std::vector<Ref<WorkerModel>>;

// The callable may be a pointer to a member function or a lambda, since std::invoke accepts either
// with the controller as its argument.
Workers gather(const std::vector<CharacterController*>& controllers, const auto& workersOf)
{
    Workers all;
    for (const CharacterController* controller : controllers)
        std::ranges::copy(std::invoke(workersOf, *controller), std::back_inserter(all));
    return all;
}

// With choices A, B and C of which A and C are taken, only B can be drawn. With all three taken
// the draw is from the full list again, so callers must accept duplicates. An empty list gives an
// empty string.
std::string drawUnused(const Value& choices, const std::set<std::string>& taken)
{
    Value::Elements unused = choices.elements();
    std::erase_if(unused, [&](const Value& choice) { return taken.contains(choice.text()); });
    const Value::Elements& pool = unused.empty() ? choices.elements() : unused;
    return pool.empty() ? std::string{} : randomOf(pool).text();
}

} // namespace

CharacterMasterController& CharacterMasterController::sharedController()
{
    return singleton<CharacterMasterController>();
}

void CharacterMasterController::hideTrays()
{
    for (CharacterController* controller : controllers)
        controller->hideAllTrays();
}

CharacterController* CharacterMasterController::controllerForCharacterKey(const std::string& key) const
{
    const auto model = getModelForKey(key);
    return model ? model->getCharacterController() : nullptr;
}

Ref<CharacterModel> CharacterMasterController::getModelForKey(const std::string& key) const
{
    for (const CharacterController* controller : controllers)
        if (auto model = controller->getModelForKey(key))
            return model;
    return nullptr;
}

Ref<OwnerModel> CharacterMasterController::getOwnerForKey(const std::string& key) const
{
    // A key that belongs to some other kind of character gives null too.
    return as<OwnerModel>(getModelForKey(key));
}

Ref<WorkerModel> CharacterMasterController::getWorkerForKey(const std::string& key) const
{
    return as<WorkerModel>(getModelForKey(key));
}

Ref<WorkerModel> CharacterMasterController::getWorkerModelForName(const std::string& name) const
{
    for (const CharacterController* controller : controllers)
        if (auto worker = controller->getWorkerModelForName(name))
            return worker;
    return nullptr;
}

Workers CharacterMasterController::getAllWorkers() const
{
    return gather(controllers, &CharacterController::getSettledWorkers);
}

Workers CharacterMasterController::getAllValidWorkers(const std::string& businessKey) const
{
    return gather(controllers, [&](const CharacterController& each) { return each.getAllValidWorkers(businessKey); });
}

Workers CharacterMasterController::getAllUnemployedWorkers() const
{
    return gather(controllers, &CharacterController::getAllUnemployedWorkers);
}

std::set<std::string> CharacterMasterController::getAllWorkersByName(bool male) const
{
    // Only workers of the asked sex count, so a man's name does not block the same name for a
    // woman.
    std::set<std::string> names;
    for (const auto& worker : getAllWorkers())
        if (worker->getIsMale() == male)
            names.insert(worker->getCharacterName());
    return names;
}

std::set<std::string> CharacterMasterController::getAllWorkersByBlurb() const
{
    std::set<std::string> blurbs;
    for (const auto& worker : getAllWorkers())
        blurbs.insert(worker->getBlurb());
    return blurbs;
}

std::string CharacterMasterController::getValidWorkerName(bool male) const
{
    // Drawing reserves nothing: until a worker with this name is among getAllWorkers, a second
    // call may return it again.
    return drawUnused(assets().readPropertyList("Names.plist")[male ? "Male" : "Female"], getAllWorkersByName(male));
}

std::string CharacterMasterController::getValidWorkerBlurb() const
{
    return drawUnused(assets().readPropertyList("Blurbs.plist")["Blurbs"], getAllWorkersByBlurb());
}

} // namespace aror
