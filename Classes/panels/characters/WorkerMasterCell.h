#pragma once

#include "ui/CharacterDetailCell.h"

namespace aror {

class WorkerModel;

// A row of the workers list: a worker to hire or fire or, without one, the invitation to rent a room.
class WorkerMasterCell : public CharacterDetailCell {
public:
    static constexpr Size RowSize{480, 85};

    void reset() override;
    void setCharacterModel(const Ref<WorkerModel>& worker, int index);
    // The business that the row hires into and rents for; empty for none.
    void setBusinessKey(const std::string& key) { businessKey = key; }

    void fire();
    void hire();
    // Takes the player to a residence with a free room.
    void rent();
    static void rentCallback(const std::string& residenceKey);

private:
    void showRentOffer();
    void addDetails(const WorkerModel& worker);
    void addJobButton(const WorkerModel& worker, int index);
    void addDreamJob(const WorkerModel& worker);
    void addButton(const Ref<MenuItem>& button);
    std::string findVacancy() const;

    std::string workerKey;
    std::string businessKey;
};

} // namespace aror
