#pragma once

#include "missions/WorkerMission.h"

namespace aror {

// Met by hiring a worker, perhaps as the so-manieth of a business.
class HireWorkerMission : public WorkerMission {
public:
    void track() override;
    void start() override;
    bool checkIfFinshed() const override;

private:
    void workerHired(WorkerModel& worker);
};

} // namespace aror
