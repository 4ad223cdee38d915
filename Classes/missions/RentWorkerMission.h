#pragma once

#include "missions/WorkerMission.h"

namespace aror {

// Met by giving a worker a home. It leads the player to the visitor or, when it is "instant", to the residents' panel.
class RentWorkerMission : public WorkerMission {
public:
    void track() override;
    void start() override;
    Ref<Node> getThumbnail() const override { return workerThumbnail(); }

private:
    bool isInstant() const { return toBool(parameter("instant")); }
    void leadToVisitor() const;
    void workerRented(WorkerModel& worker) { updateForObject(worker); }
    void workerInstantRented(WorkerModel& worker);
    void updateForObject(const WorkerModel& worker);
};

} // namespace aror
