#pragma once

#include "panels/buildings/MatchingList.h"

namespace aror {

class BuildingModel;
class WorkerModel;

// The workers of its region that a shop could hire, the jobless first.
class BusinessWorkersPopup : public MatchingList {
public:
    // Null for a key that names no building.
    static Ref<BusinessWorkersPopup> create(const std::string& businessKey);
    bool init(const std::string& businessKey);

    const std::vector<Ref<WorkerModel>>& getAllWorkers() const { return allWorkers; }

private:
    int readRows() override;

    Ref<BuildingModel> business;
    std::vector<Ref<WorkerModel>> allWorkers;
};

} // namespace aror
