#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// Introduces a character.
class CharacterInfoPopup : public UIOverlay {
public:
    static Ref<CharacterInfoPopup> create(const std::string& characterKey);
};

} // namespace aror
