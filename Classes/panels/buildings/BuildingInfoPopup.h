#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// A building's picture and description.
class BuildingInfoPopup : public UIOverlay {
public:
    static Ref<BuildingInfoPopup> create(const std::string& buildingKey);
};

} // namespace aror
