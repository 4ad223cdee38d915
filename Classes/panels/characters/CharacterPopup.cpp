/*
 * Binds a popup to one character, from its title at the start to the notice of its closing at the
 * end.
 */
#include "panels/characters/CharacterPopup.h"

#include "characters/CharacterController.h"
#include "characters/CharacterModel.h"
#include "characters/CharacterView.h"

namespace aror {

bool CharacterPopup::init(const Ref<CharacterModel>& model, OverlaySize size)
{
    if (!model) {
        logWarning("There is no such character to show");
        return false;
    }
    UIOverlay::init(size);
    character = model;
    setTitleMessage(character->getCharacterName());
    return true;
}

void CharacterPopup::onEnded()
{
    const auto view = character->getCharacterView();
    // Another popup may be the view's current one by now, and closing this one must not be
    // reported as closing that.
    if (view && view->getCurrentOverlay().get() == this)
        character->getCharacterController()->overlayClosedForCharacter(character->getModelKey());
}

} // namespace aror
