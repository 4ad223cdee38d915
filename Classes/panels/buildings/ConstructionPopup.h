#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// Lists what can still be built in the region on screen, as it was when the popup opened.
class ConstructionPopup : public UIOverlay {
public:
    static Ref<ConstructionPopup> create();
    void init();

    void refresh() override { table->reloadData(); }

private:
    // Entries of the "buildingsequences" document.
    std::vector<Value> buildings;
    Ref<TableView> table;
};

} // namespace aror
