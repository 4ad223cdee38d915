#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// The mission that an owner has completed.
class CharacterMissionPopup : public UIOverlay {
public:
    static Ref<CharacterMissionPopup> create(const std::string& ownerKey);
};

} // namespace aror
