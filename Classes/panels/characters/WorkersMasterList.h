#pragma once

#include "ui/FullScreenPopup.h"

namespace aror {

class WorkerModel;

// All workers of the city, or those that one business could hire. When nobody is jobless, the first row offers to rent
// a room to someone new.
class WorkersMasterList : public FullScreenPopup {
public:
    static Ref<WorkersMasterList> create(const std::string& businessKey = {});
    void init(const std::string& key);

    void hideclose() override;
    void refresh() override;

    const std::vector<Ref<WorkerModel>>& getAllWorkers() const { return allWorkers; }
    const std::string& getBusinessKey() const { return businessKey; }

private:
    void readRows();
    int rowCount() const { return static_cast<int>(allWorkers.size()) + (hasRentRow ? 1 : 0); }
    // Null for the rent row.
    Ref<WorkerModel> workerInRow(int row) const;

    std::vector<Ref<WorkerModel>> allWorkers;
    std::string businessKey;
    bool hasRentRow = false;
    Ref<TableView> table;
};

} // namespace aror
