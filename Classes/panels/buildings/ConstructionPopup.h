#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// The list of what can be built in the region on screen.
class ConstructionPopup : public UIOverlay {
public:
    static Ref<ConstructionPopup> create();
};

} // namespace aror
