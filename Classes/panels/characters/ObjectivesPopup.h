#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// The list of current objectives.
class ObjectivesPopup : public UIOverlay {
public:
    static Ref<ObjectivesPopup> create();
};

} // namespace aror
