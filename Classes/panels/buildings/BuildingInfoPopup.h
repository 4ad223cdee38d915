#pragma once

#include "panels/buildings/BuildingPopup.h"

namespace aror {

// A building's picture beside its description.
class BuildingInfoPopup : public InfoOverlay, public BuildingPopup {
public:
    // Null for a key that names no building.
    static Ref<BuildingInfoPopup> create(const std::string& buildingKey);
    bool init(const std::string& buildingKey);
};

} // namespace aror
