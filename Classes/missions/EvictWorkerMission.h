#pragma once

#include "missions/WorkerMission.h"

namespace aror {

// Met by evicting a worker.
class EvictWorkerMission : public WorkerMission {
public:
    void track() override;
    void start() override;
    Ref<Node> getThumbnail() const override { return workerThumbnail(); }

private:
    void workerEvicted(WorkerModel& worker);
};

} // namespace aror
