#pragma once

#include "missions/WorkerMission.h"

namespace aror {

// Met when the taxi drops a visitor at a building. Starting it makes sure that one wants to go there.
class DropVisitorMission : public WorkerMission {
public:
    void track() override;
    void start() override;
    Ref<Node> getThumbnail() const override { return workerThumbnail(); }

private:
    void visitorDropped(WorkerModel& worker);
};

} // namespace aror
