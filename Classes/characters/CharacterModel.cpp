/*
 * Keeps the action a character is busy with and passes it on to the view, if there is one.
 */
#include "characters/CharacterModel.h"

#include "characters/CharacterController.h"
#include "characters/CharacterView.h"

namespace aror {

CharacterController* CharacterModel::getCharacterController() const
{
    return dynamic_cast<CharacterController*>(getController());
}

Ref<CharacterView> CharacterModel::getCharacterView() const
{
    return as<CharacterView>(getView());
}

void CharacterModel::setAction(const Ref<ListAction>& next)
{
    // Stored before the view is told, so that getAction already answers the new action while the
    // view begins it.
    action = next;
    if (const auto view = getCharacterView(); view && next)
        view->beginAction(next);
}

void CharacterModel::loadAction(const Ref<ListAction>& saved)
{
    action = saved;
    if (const auto view = getCharacterView(); view && saved)
        view->loadAction(saved);
}

} // namespace aror
