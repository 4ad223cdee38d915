#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// A shop's items and staff.
class BusinessPopup : public UIOverlay {
public:
    static Ref<BusinessPopup> create(const std::string& buildingKey);
};

} // namespace aror
