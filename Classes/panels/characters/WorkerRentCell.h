#pragma once

#include "ui/CharacterDetailCell.h"

namespace aror {

class WorkerModel;

// One room of a residence: its resident with an EVICT button, or an empty room that a gem fills at once.
class WorkerRentCell : public CharacterDetailCell {
public:
    static Ref<WorkerRentCell> create(const std::string& residenceKey, int menuPriority);

    void setResidenceKey(const std::string& key) { residenceKey = key; }
    // `worker` is null for an empty room.
    void setCharacterModel(const Ref<WorkerModel>& worker, int index);

    void rentPrompt();
    static void rent(const std::string& residenceKey);
    void evict();

private:
    std::string residenceKey;
};

} // namespace aror
