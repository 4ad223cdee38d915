#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// A building's card, shown before the older store sells it.
class BuildConfirmationPopup : public UIOverlay {
public:
    // `entry` is from the "buildingsequences" document.
    static Ref<BuildConfirmationPopup> create(const Value& entry);

    // What the BUILD button does before the popup closes.
    void setTarget(Callback action);
};

} // namespace aror
