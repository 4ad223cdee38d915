#pragma once

#include "ui/UIOverlay.h"

namespace aror {

class ElectionsMission;

// The standing of the elections.
class ElectionsPopup : public UIOverlay {
public:
    static Ref<ElectionsPopup> create(const Ref<ElectionsMission>& goal);
};

} // namespace aror
