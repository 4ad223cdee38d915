#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// The mission that an owner is working on, goal by goal.
class SingleMissionPopup : public UIOverlay {
public:
    static Ref<SingleMissionPopup> create(const std::string& ownerKey);
};

} // namespace aror
