#pragma once

#include "ui/FullScreenPopup.h"

namespace aror {

class MissionGoal;

// The mission that an owner is working on, goal by goal.
class SingleMissionPopup : public FullScreenPopup {
public:
    // Null for an unknown owner, or one without a mission.
    static Ref<SingleMissionPopup> create(const std::string& ownerKey);
    bool init(const std::string& ownerKey);

    void hideclose() override;
    void refresh() override { table->reloadData(); }

private:
    void addGoals();

    std::vector<Ref<MissionGoal>> goals;
    Ref<TableView> table;
};

} // namespace aror
