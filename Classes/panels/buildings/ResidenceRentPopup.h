#pragma once

#include "panels/buildings/BuildingPopup.h"

namespace aror {

// A house's rooms as a list.
class ResidenceRentPopup : public BuildingPopup {
public:
    // Null for a key that names no residence.
    static Ref<ResidenceRentPopup> create(const std::string& residenceKey);
    bool init(const std::string& residenceKey);

    void refresh() override { table->reloadData(); }

private:
    Ref<TableView> table;
};

} // namespace aror
