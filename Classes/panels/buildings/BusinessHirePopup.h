#pragma once

#include "panels/buildings/BuildingPopup.h"

namespace aror {

// A shop's jobs as a list, one for each of its items.
class BusinessHirePopup : public BuildingPopup {
public:
    // Null for a key that names no business.
    static Ref<BusinessHirePopup> create(const std::string& businessKey);
    bool init(const std::string& businessKey);

    void refresh() override { table->reloadData(); }

private:
    Ref<TableView> table;
};

} // namespace aror
