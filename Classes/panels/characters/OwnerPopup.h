#pragma once

#include "ui/FullScreenPopup.h"

namespace aror {

class CharacterMission;
class ListAction;

// An owner's current mission and unlocked jobs, in one scrolling column. The lists stay as they were when it opened.
class OwnerPopup : public FullScreenPopup {
public:
    // Null for an unknown owner.
    static Ref<OwnerPopup> create(const std::string& ownerKey);
    bool init(const std::string& ownerKey);

    // Makes way for the mission's popup, but stays on the stack to be shown again.
    void hide() override { scaleOut(); }
    // Closes for good.
    void hideJobOverlay() { UIOverlay::hide(); }
    void refresh() override;

private:
    void addTables();
    void addColumn();

    Ref<CharacterMission> currentMission;
    std::vector<Ref<ListAction>> jobs;
    Ref<TableView> missionsTable;
    Ref<TableView> jobsTable;
};

} // namespace aror
