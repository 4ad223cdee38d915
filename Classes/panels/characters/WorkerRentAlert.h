#pragma once

#include "map/AnimationNode.h"
#include "ui/UIOverlay.h"

namespace aror {

class BuildingModel;
class WorkerModel;

// Welcomes a visitor who moved in, or passes on the thanks of one who tipped.
class WorkerRentAlert : public UIOverlay, public AnimationNodeDelegate {
public:
    // Null for no worker.
    static Ref<WorkerRentAlert> create(const Ref<WorkerModel>& worker, const Ref<BuildingModel>& building);
    bool init(const Ref<WorkerModel>& worker, const Ref<BuildingModel>& building);

    void animNodeFinishedAnimation(const std::string& name) override;

private:
    void showWelcome(const WorkerModel& worker, const BuildingModel& residence);
    void showThanks(const WorkerModel& worker);

    Ref<AnimationNode> figure;
    int animationRuns = 0;
};

} // namespace aror
