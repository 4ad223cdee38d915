#pragma once

#include "missions/WorkerMission.h"

namespace aror {

// Met by firing a worker.
class FireWorkerMission : public WorkerMission {
public:
    void track() override;
    void start() override;

private:
    void workerFired(WorkerModel& worker);
};

} // namespace aror
