#pragma once

#include "ui/FullScreenPopup.h"

namespace aror {

class BusinessModel;
class WorkerModel;

// A jobless worker's plea, with the businesses of the region that could take the worker on.
class HireMePopup : public FullScreenPopup {
public:
    // Null for an unknown worker.
    static Ref<HireMePopup> create(const std::string& workerKey);
    bool init(const std::string& key);

    void refresh() override;
    void hireWorkerForBusiness(const Ref<BusinessModel>& business);

    const std::vector<Ref<BusinessModel>>& getAllBuildings() const { return allBuildings; }
    const std::string& getWorkerKey() const { return workerKey; }

private:
    void readBusinesses();
    void addBusinesses();
    void addDreamJob(const WorkerModel& worker);

    std::vector<Ref<BusinessModel>> allBuildings;
    std::string workerKey;
    Ref<TableView> table;
};

} // namespace aror
