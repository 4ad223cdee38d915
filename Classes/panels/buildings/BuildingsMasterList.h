#pragma once

#include "panels/buildings/MatchingList.h"

namespace aror {

class BusinessModel;

// The shops of a worker's region that could take the worker on.
class BuildingsMasterList : public MatchingList {
public:
    static Ref<BuildingsMasterList> create(const std::string& workerKey);
    void init(const std::string& key);

    const std::vector<Ref<BusinessModel>>& getAllBuildings() const { return allBuildings; }
    const std::string& getWorkerKey() const { return workerKey; }
    void hireWorkerForBusiness(const BusinessModel& business);

private:
    int readRows() override;

    std::vector<Ref<BusinessModel>> allBuildings;
    std::string workerKey;
};

} // namespace aror
