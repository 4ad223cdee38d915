#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// An owner's mission and jobs.
class OwnerPopup : public UIOverlay {
public:
    static Ref<OwnerPopup> create(const std::string& ownerKey);
};

} // namespace aror
