/*
 * Lists the goals of an owner's current mission, one per row. The goals are copied once in init(),
 * and the table asks that copy for its count and its rows.
 */
#include "panels/characters/CharacterMissionPopup.h"

#include "characters/CharacterMasterController.h"
#include "characters/OwnerModel.h"
#include "missions/CharacterMission.h"
#include "panels/characters/CharacterMissionCell.h"

namespace aror {

Ref<CharacterMissionPopup> CharacterMissionPopup::create(const std::string& ownerKey)
{
    return make<CharacterMissionPopup>(ownerKey);
}

bool CharacterMissionPopup::init(const std::string& ownerKey)
{
    const auto owner = CharacterMasterController::sharedController().getOwnerForKey(ownerKey);
    // Has to turn away a missing owner, since `owner` is dereferenced below.
    if (!ProfileListPopup::init(owner))
        return false;
    // Without a mission `goals` stays empty and the list has no rows.
    if (const auto& mission = owner->getCurrentMission())
        goals = mission->getGoals();
    table = addList<CharacterMissionCell>(
        listFrame(), RowSize, [this] { return static_cast<int>(goals.size()); },
        [this](CharacterMissionCell& cell, int row) {
            cell.setupView(goals[row]);
            cell.setTarget(weakCall(this, &UIOverlay::hide));
        });
    return true;
}

} // namespace aror
