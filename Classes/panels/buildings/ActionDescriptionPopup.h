#pragma once

#include "ui/UIOverlay.h"

namespace aror {

class ListAction;

// Describes a timed action.
class ActionDescriptionPopup : public UIOverlay {
public:
    static Ref<ActionDescriptionPopup> create(const Ref<ListAction>& action);
};

} // namespace aror
