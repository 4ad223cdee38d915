#pragma once

#include "missions/MissionGoal.h"

namespace aror {

class WorkerModel;
class WorkerView;

// What the goals that concern a worker have in common: the first worker that passes every criterion meets the goal.
class WorkerMission : public MissionGoal {
public:
    // The building's picture.
    Ref<Node> getThumbnail() const override;

protected:
    const std::string& building() const { return parameter("building"); }
    const std::string& workerName() const { return parameter("oname"); }

    // Tests the building that the event took place at, and the worker's skill, gender and name.
    bool matchesVisitor(const WorkerModel& worker, const std::string& buildingKey) const;
    // The same, and whether the worker has a dream job.
    bool matchesWorker(const WorkerModel& worker, const std::string& buildingKey) const;

    // The named worker's figure or, without a name, the building's picture.
    Ref<Node> workerThumbnail() const;
    Ref<GameObjectView> findRewardView() const override { return buildingOrSubjectView(building()); }

    // Pans to the visitor of the region on screen, if the building stands there, and answers the visitor's view.
    // `summon` calls one when none is waiting; `redirect` is asked whether to send one bound elsewhere to the building.
    Ref<WorkerView> guideVisitor(bool summon, const std::function<bool()>& redirect) const;
};

} // namespace aror
