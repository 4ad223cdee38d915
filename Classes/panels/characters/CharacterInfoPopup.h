#pragma once

#include "panels/characters/CharacterPopup.h"

namespace aror {

// Introduces a character, with a figure and a few words.
class CharacterInfoPopup : public InfoOverlay, public CharacterPopup {
public:
    // Null for an unknown character.
    static Ref<CharacterInfoPopup> create(const std::string& characterKey);
    bool init(const std::string& characterKey);

private:
    void addPortrait();
    void addDescription();
};

} // namespace aror
