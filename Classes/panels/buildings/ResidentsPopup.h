#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// A house's residents and their rent.
class ResidentsPopup : public UIOverlay {
public:
    static Ref<ResidentsPopup> create(const std::string& buildingKey);
};

} // namespace aror
