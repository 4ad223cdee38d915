#pragma once

#include "map/GameObjectController.h"

namespace aror {

class CharacterLayer;
class CharacterModel;
class CharacterView;
class OwnerModel;
class OwnerView;
class UIOverlay;
class WorkerModel;
class WorkerView;

// Everyone who lives in one region, under their keys. It sees the visitor through from the roadside to a door, and
// moves workers into and out of homes and jobs, posting each move for the missions to count.
class CharacterController : public GameObjectController {
public:
    static Ref<CharacterController> create() { return make<CharacterController>(); }
    void init();

    // The visitor

    void introduceWorker(const Ref<WorkerModel>& model, const Ref<WorkerView>& view);
    void transportPendingWorker();
    void dropPendingWorker();
    void removePendingWorker();
    // Takes a worker, pending or not, out of the game.
    void removeWorker(const std::string& key);
    const Ref<WorkerModel>& getPendingWorker() const { return pendingWorker; }
    void setPendingWorker(const Ref<WorkerModel>& worker) { pendingWorker = worker; }

    // Workers. A business may employ someone from another region, so those that take a key accept any worker's.

    void workerSpawned(const std::string& key, const Ref<WorkerModel>& model, const Ref<WorkerView>& view);
    void rentWorker(const Ref<WorkerView>& view, const std::string& residenceKey);
    void evictWorker(const std::string& key);
    void hireWorker(const std::string& key, const std::string& businessKey);
    void fireWorker(const std::string& key);
    void startWork(const std::string& key);
    void stopWork(const std::string& key);

    // Everyone placed in the world, in the order they came.
    const std::vector<Ref<WorkerModel>>& getAllWorkers() const { return allWorkers; }
    // Everyone but the visitor.
    std::vector<Ref<WorkerModel>> getSettledWorkers() const;
    // Whom the business could hire: the jobless, then those employed elsewhere, each with the most skilled first.
    std::vector<Ref<WorkerModel>> getAllValidWorkers(const std::string& businessKey) const;
    std::vector<Ref<WorkerModel>> getAllUnemployedWorkers() const;
    Ref<WorkerModel> getWorkerModelForName(const std::string& name) const;

    // Owners

    void ownerSpawned(const std::string& key, const Ref<OwnerModel>& model, const Ref<OwnerView>& view);
    void removeOwner(const std::string& key);
    const Dictionary<Ref<OwnerModel>>& getAllOwners() const { return allOwners; }
    // Empty with fewer than two owners.
    std::string getRandomOwnerKey(const std::string& leftOut) const;
    Ref<OwnerView> getRandomOwner(const std::string& leftOut) const;

    // Anyone

    Ref<CharacterModel> getModelForKey(const std::string& key) const;
    Ref<CharacterView> getViewForKey(const std::string& key) const;
    // Centres the screen on the character, and selects it as a tap would.
    void scrollToCharacter(const std::string& key);
    void overlayClosedForCharacter(const std::string& key);
    void characterOverlayNeedsDisplay(const Ref<UIOverlay>& overlay);
    // The grid column at which the character enters the street; -1 for one who is neither owner nor worker.
    int getSpawnPointForView(const CharacterView& view) const;

    // The strip in which characters wander, in points.
    float getMinCharBounds() const { return minCharBounds; }
    void setMinCharBounds(float x) { minCharBounds = x; }
    float getMaxCharBounds() const { return maxCharBounds; }
    void setMaxCharBounds(float x) { maxCharBounds = x; }

    // The saved game

    // The region's "characters": its housed workers.
    Value savedCharacters() const;
    // The region's "listactions": its owners' running jobs, and finished ones whose reward still waits.
    Value savedListActions() const;
    void loadCharacterFromDict(const Value& entry);

private:
    void registerCharacter(const std::string& key, const Ref<CharacterModel>& model, const Ref<CharacterView>& view);
    void addToStreet(const Ref<CharacterView>& view);
    void moveIn(WorkerModel& worker);
    CharacterLayer* getCharacterLayer() const;
    Ref<WorkerView> getPendingView() const;

    std::vector<Ref<WorkerModel>> allWorkers;
    Dictionary<Ref<OwnerModel>> allOwners;
    Ref<WorkerModel> pendingWorker;
    float minCharBounds = 0;
    float maxCharBounds = 0;
};

// Makes a worker jobless and announces it, without asking the business.
void fireWorker(WorkerModel& worker);

} // namespace aror
