#pragma once

#include "ui/UIOverlay.h"

namespace aror {

class CharacterModel;

// A popup about one character, titled with the character's name. Once it has ended it is no longer the current popup of
// that character's view.
class CharacterPopup : public UIOverlay {
public:
    // False for no character.
    bool init(const Ref<CharacterModel>& model, OverlaySize size = OverlaySize::List);

protected:
    void onEnded() override;

    Ref<CharacterModel> character;
};

} // namespace aror
