#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// Hires workers for a shop.
class BusinessHirePopup : public UIOverlay {
public:
    static Ref<BusinessHirePopup> create(const std::string& buildingKey);
};

} // namespace aror
