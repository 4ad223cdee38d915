#pragma once

#include "ui/UIOverlay.h"

namespace aror {

class BuildingModel;
class WorkerModel;

// Welcomes a visitor who moved in, or passes on the thanks of one who tipped.
class WorkerRentAlert : public UIOverlay {
public:
    static Ref<WorkerRentAlert> create(const Ref<WorkerModel>& worker, const Ref<BuildingModel>& building);
};

} // namespace aror
