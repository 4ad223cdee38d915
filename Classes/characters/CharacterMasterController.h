#pragma once

#include "Prelude.h"

#include <set>

namespace aror {

class CharacterController;
class CharacterModel;
class OwnerModel;
class WorkerModel;

// Knows every region's character controller, and answers what concerns the people of the whole city. No list of
// workers includes a visitor who is still on the way.
class CharacterMasterController : public Object {
public:
    static CharacterMasterController& sharedController();

    void addController(CharacterController* controller) { controllers.push_back(controller); }
    const std::vector<CharacterController*>& getControllers() const { return controllers; }
    void hideTrays();

    // Each answers null when no region has such a character.
    CharacterController* controllerForCharacterKey(const std::string& key) const;
    Ref<CharacterModel> getModelForKey(const std::string& key) const;
    Ref<OwnerModel> getOwnerForKey(const std::string& key) const;
    Ref<WorkerModel> getWorkerForKey(const std::string& key) const;
    Ref<WorkerModel> getWorkerModelForName(const std::string& name) const;

    std::vector<Ref<WorkerModel>> getAllWorkers() const;
    std::vector<Ref<WorkerModel>> getAllValidWorkers(const std::string& businessKey) const;
    std::vector<Ref<WorkerModel>> getAllUnemployedWorkers() const;
    // The names, and the blurbs, that are in use.
    std::set<std::string> getAllWorkersByName(bool male) const;
    std::set<std::string> getAllWorkersByBlurb() const;

    // One that no worker has yet or, once all are taken, any.
    std::string getValidWorkerName(bool male) const;
    std::string getValidWorkerBlurb() const;

private:
    std::vector<CharacterController*> controllers;
};

} // namespace aror
