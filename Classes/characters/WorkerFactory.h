#pragma once

#include "Prelude.h"

namespace aror {

class AnimationNode;
class BuildingModel;
class CharacterController;
class Region;
class WorkerModel;
class WorkerView;

// Counts down to the next visitor, and invents that visitor: name, looks, skill and dream job. Until the first worker
// has a home, everyone it makes is that first worker.
class WorkerFactory : public Object {
public:
    struct NewWorker {
        std::string key;
        Ref<WorkerModel> model;
        Ref<WorkerView> view;
    };

    static WorkerFactory& defaultFactory();

    // Driven by the world's tick.
    void update(float seconds) override;
    void updateForInterval(std::int64_t seconds) { timeTillNextSpawn -= static_cast<double>(seconds); }
    void pauseSpawn() { paused = true; }
    void resumeSpawn() { paused = false; }
    void load(const Value& section);

    // Puts a visitor at the region's roadside, if there is a building to visit.
    void spawnNewWorkerForRegion(Region* region);
    void addNewWorkerToResidence(CharacterController* controller, const std::string& residenceKey);
    // Makes a worker who is in no region yet. Only the second uses the worker's number up.
    NewWorker createWorker(const std::string& regionKey);
    NewWorker createFirstWorker(const std::string& regionKey);
    void firstWorkerRented() { firstWorker = false; }
    // One of the businesses that can stand in the region; empty when there is none.
    static std::string randomDreamJob(const std::string& regionKey);

    // Figures, for the street and the interface alike. None of them is ever null.
    static Ref<AnimationNode> getAnimNodeForWorker(const Ref<WorkerModel>& worker, float scale = 0.09f);
    static Ref<AnimationNode> makeNewAnimNodeForDictionary(const Value& appearance, float scale);
    // The first worker's.
    static Ref<AnimationNode> getGenericWorker();

    double getTimeTillNextSpawn() const { return timeTillNextSpawn; }
    void setTimeTillNextSpawn(double seconds) { timeTillNextSpawn = seconds; }
    int getNextWorkerID() const { return nextWorkerID; }
    bool getFirstWorker() const { return firstWorker; }
    bool getPaused() const { return paused; }

private:
    Ref<BuildingModel> chooseTarget(Region& region) const;
    Value inventWorker(const std::string& regionKey) const;
    std::string nextKey();
    void advanceWorkerID();
    void restartCountdown();

    // Falls below zero while no region can take a visitor.
    double timeTillNextSpawn = 0.7;
    int nextWorkerID = 0;
    bool firstWorker = true;
    bool paused = false;
};

} // namespace aror
