#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// The workers that a shop could hire.
class BusinessWorkersPopup : public UIOverlay {
public:
    static Ref<BusinessWorkersPopup> create(const std::string& buildingKey);
};

} // namespace aror
