#pragma once

#include "ui/CharacterDetailCell.h"

namespace aror {

class WorkerModel;

// One job of a shop: its worker with a FIRE button, which does not ask first, or a vacancy with a HIRE button.
class BusinessHireCell : public CharacterDetailCell {
public:
    void setBusinessKey(const std::string& key) { businessKey = key; }
    // `worker` is null for a vacancy.
    void setCharacterModel(const Ref<WorkerModel>& worker, int index);

    void hire();
    void fire();

private:
    std::string businessKey;
};

} // namespace aror
