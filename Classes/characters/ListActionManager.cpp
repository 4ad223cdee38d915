/*
 * Holds the one shared object for each action, built from the data at init, and hands these same
 * objects to everyone who asks. A change to an action, such as unlocking it or setting its clock,
 * is therefore seen everywhere. Saved games come back in two steps: load unlocks actions by id,
 * and loadAction gives a saved job back to its owner with the time away taken off. updateAction
 * only corrects the clock of an action that has not finished.
 */
#include "characters/ListActionManager.h"

#include "characters/CharacterMasterController.h"
#include "characters/IndividualAction.h"
#include "characters/OwnerModel.h"
#include "characters/OwnerView.h"
#include "characters/ProtagonistController.h"
#include "core/RecordIds.h"
#include "core/TouchDBHelper.h"
#include "map/GameObjectController.h"

namespace aror {
namespace {

double timeLeft(const Value& entry, std::int64_t secondsAway)
{
    // With 600 seconds saved and 250 away, 350 are left. After 900 away the result is -300, and
    // the action ends at its next update.
    return entry["time"].toDouble() - static_cast<double>(secondsAway);
}

} // namespace

ListActionManager& ListActionManager::sharedManager()
{
    return singleton<ListActionManager>();
}

void ListActionManager::init()
{
    for (const auto& [id, entry] : TouchDBHelper::sharedHelper().getDictionaryForKey("listactions")["data"].members()) {
        // The class has to be chosen here, because readType sets only the type of an object that
        // already exists.
        const bool individual = entry["action_type"].text() == "individual";
        actionsByKey.set(id, individual ? IndividualAction::create(id, entry) : ListAction::create(id, entry));
    }
}

std::vector<Ref<ListAction>> ListActionManager::actionsForCharacter(const std::string& characterKey) const
{
    auto actions = actionsByKey.values();
    std::erase_if(actions, [&](const auto& action) { return action->getCharacterKey() != characterKey; });
    // Sorts by level and then by XP: level 1 with 20 XP, level 1 with 50, level 2 with 5. Ties
    // keep their order.
    std::ranges::stable_sort(actions, {}, [](const auto& action) {
        return std::pair{action->getLevel(), action->getRewardInXP()};
    });
    return actions;
}

std::vector<Ref<ListAction>> ListActionManager::unlockedActionsForCharacter(const std::string& characterKey) const
{
    auto actions = actionsForCharacter(characterKey);
    std::erase_if(actions, [](const auto& action) { return action->getLocked(); });
    return actions;
}

void ListActionManager::unlockAction(const std::string& id)
{
    const auto action = actionForKey(id);
    if (!action) {
        logWarning("There is no action {} to unlock", id);
        return;
    }
    action->unlock();
    unlockedActions.set(id, action);
}

// Has to run before loadAction, which offers the reward of an ended job only if its action is
// unlocked.
void ListActionManager::load(const Value& section)
{
    for (const Value& id : section["unlocked"].elements())
        unlockAction(id.text());
}

Ref<ListAction> ListActionManager::actionForEntry(const Value& entry) const
{
    const auto action = actionForKey(entry["id"].text());
    // An entry whose character no longer matches the action's own counts as unknown.
    return action && action->getCharacterKey() == entry["character"].text() ? action : nullptr;
}

void ListActionManager::loadAction(const Value& entry, std::int64_t secondsAway, Region* region)
{
    const auto action = actionForEntry(entry);
    const auto performer = CharacterMasterController::sharedController().getOwnerForKey(entry["character"].text());
    // An owner has one action at a time, so a second saved one for the same owner is skipped.
    if (!action || !performer || performer->getAction()) {
        logWarning("Skipping the saved action \"{}\" of \"{}\"", entry["id"].text(), entry["character"].text());
        return;
    }

    // Moved before the job is taken up, so that it goes on in the given region.
    if (performer->getModelKey() == RecordId::Protagonist && performer->getController()->getRegion() != region)
        ProtagonistController::sharedController().spawnProtagonistInRegion(region);

    // The job ended, and was announced, before the game was saved. Only its reward is left.
    if (entry["time"].toDouble() == 0 && !action->getLocked() && !action->getIsStoryBased()) {
        performer->getOwnerView()->offerReward(action);
        return;
    }
    // The clock is set first, because the view takes the action up from the time that is left.
    action->setTimeTillCompletion(timeLeft(entry, secondsAway));
    performer->loadAction(action);
}

void ListActionManager::updateAction(const Value& entry, std::int64_t secondsAway)
{
    const auto action = actionForEntry(entry);
    // A finished action keeps its state, so an old entry cannot put time back on its clock.
    if (!action || action->getFinished())
        return;
    logDebug("Updating Action: {} for interval {}", action->getDescription(), secondsAway);
    action->setTimeTillCompletion(timeLeft(entry, secondsAway));
}

} // namespace aror
