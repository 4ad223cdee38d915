#pragma once

#include "ui/CharacterDetailCell.h"

namespace aror {

class WorkerModel;

// A candidate for a job: skill, present job and dream job, and a HIRE button that also closes the list.
class BusinessWorkerCell : public CharacterDetailCell {
public:
    void reset() override;
    void setBusinessKey(const std::string& key) { businessKey = key; }
    void setCharacterModel(const Ref<WorkerModel>& worker, int index);

    void hire();

private:
    std::string businessKey;
    std::string workerKey;
};

} // namespace aror
