/*
 * Lists the timed actions open to one character, fetched and filtered once on opening, so that an
 * action triggered later does not join the rows already shown.
 */
#include "panels/characters/ListActionsPopup.h"

#include "characters/CharacterMasterController.h"
#include "characters/ListActionManager.h"
#include "core/User.h"
#include "missions/TutorialManager.h"
#include "panels/characters/ListActionCell.h"

namespace aror {

Ref<ListActionsPopup> ListActionsPopup::create(const std::string& characterKey)
{
    return make<ListActionsPopup>(characterKey);
}

bool ListActionsPopup::init(const std::string& characterKey)
{
    if (!ProfileListPopup::init(CharacterMasterController::sharedController().getModelForKey(characterKey)))
        return false;
    actions = ListActionManager::sharedManager().actionsForCharacter(characterKey);
    filterActions();
    table = addList<ListActionCell>(
        listFrame(), RowSize, [this] { return static_cast<int>(actions.size()); },
        [this](ListActionCell& cell, int row) {
            cell.setupView(actions[row], row);
            // Hides the popup once a row's job has begun; a refused job leaves it open.
            cell.setTarget(weakCall(this, &UIOverlay::hide));
        });
    table->setTouchEnabled(!TutorialManager::defaultManager().tutorialActive());
    return true;
}

void ListActionsPopup::filterActions()
{
    std::erase_if(actions, [](const auto& action) {
        // Story actions go by their trigger alone and stay in the list even above the player's
        // level, where the cell locks them.
        return action->getIsStoryBased() ? !action->getTriggered()
                                         : action->getLevel() > User::defaultUser().getLevel();
    });
}

} // namespace aror
