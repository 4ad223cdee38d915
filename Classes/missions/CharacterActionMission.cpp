/*
 * Sends a character off to perform a listed action and waits until it is done. start() looks for
 * an obstacle and either shows it as an alert or hands the action to its owner in launch(). After
 * that the goal is driven by events: StartAction marks it as running and DoAction ends it, both
 * matched by the action's key. load() works out from the owner's present action whether a saved
 * goal is still under way.
 */
#include "missions/CharacterActionMission.h"

#include "buildings/BuildingController.h"
#include "buildings/BuildingModel.h"
#include "characters/CharacterController.h"
#include "characters/CharacterMasterController.h"
#include "characters/ListActionManager.h"
#include "characters/OwnerModel.h"
#include "map/Region.h"
#include "missions/ActionTypes.h"
#include "missions/CharacterMission.h"
#include "missions/Thumbnails.h"
#include "missions/Whereabouts.h"
#include "ui/Prompts.h"
#include "ui/SpotLight.h"

namespace aror {
namespace {

Ref<OwnerModel> performerOf(const ListAction& action)
{
    return CharacterMasterController::sharedController().getOwnerForKey(action.getCharacterKey());
}

std::string busyMessage(const CharacterModel& character, const ListAction& job)
{
    const std::string& name = character.getCharacterName();
    const auto partner = CharacterMasterController::sharedController().getModelForKey(job.getTargetKey());
    // The job is the busy character's own, so its target is whom they talk with or what they
    // visit. If that target can't be found, the plain message at the end serves.
    if (partner && job.getType() == ListActionType::TalkToCharacter)
        return fmt::format("{} is busy talking with {}", name, partner->getCharacterName());
    const auto building = findBuilding(job.getTargetKey());
    if (building && job.getType() == ListActionType::GoToBuilding)
        return fmt::format("{} is busy visiting {}", name, building->getBuildingName());
    return fmt::format("{} is busy!", name);
}

// These answer what to tell the player, or the empty text when nothing stands in the way. Nobody travels for a job, so
// a target in another region is as good as absent.

std::string obstacleToTalk(const Region& region, const std::string& partnerKey)
{
    // Asks the performer's own region, not the master controller, which is what makes a partner
    // elsewhere count as absent.
    const auto partner = region.getCharacterController()->getModelForKey(partnerKey);
    if (!partner)
        return "Character doesn't exist yet!";
    return partner->getAction() ? busyMessage(*partner, *partner->getAction()) : "";
}

std::string obstacleToVisit(const Region& region, const std::string& buildingKey)
{
    const auto building = region.getBuildingController()->getModelForKey(buildingKey);
    if (!building)
        return "Building doesn't exist yet!";
    // A building that is there but unfinished gets a message of its own, with its name.
    return isConstructed(buildingKey) ? "" : fmt::format("{} is not ready yet!", building->getBuildingName());
}

std::string obstacleTo(const ListAction& action, const Ref<OwnerModel>& owner)
{
    // The order matters: the owner must exist before it can be asked anything, and its region is
    // needed for the checks of the target.
    if (!owner)
        return "Character doesn't exist yet!";
    if (!owner->characterIdle())
        return fmt::format("{} is busy", owner->getCharacterName());

    const Region& region = *owner->getController()->getRegion();
    if (action.getType() == ListActionType::TalkToCharacter)
        return obstacleToTalk(region, action.getTargetKey());
    if (action.getType() == ListActionType::GoToBuilding)
        return obstacleToVisit(region, action.getTargetKey());
    // Other types are not checked for a target; an idle owner is enough.
    return {};
}

} // namespace

Ref<ListAction> CharacterActionMission::getListAction() const
{
    // Null for an empty key or "-1", so callers test the result before they use it.
    return isSet(getActionKey()) ? ListActionManager::sharedManager().actionForKey(getActionKey()) : nullptr;
}

void CharacterActionMission::load(const Value& saved)
{
    MissionGoal::load(saved);
    const auto mission = getParentMission();
    // A goal that is no longer pending, or whose mission is not active, keeps the state it was
    // saved with.
    if (!isPending() || !mission || mission->getState() != MissionState::Active)
        return;

    // The saved state can't be trusted: a story's action is not saved, and an owner may have been on the way.
    const auto action = getListAction();
    const auto owner = action ? performerOf(*action) : nullptr;
    // Running only if the owner is busy with this very action object. The test for an owner comes
    // first, so a goal without an action becomes NotMet instead of matching an idle owner's empty
    // action.
    state = owner && owner->getAction() == action ? GoalState::Running : GoalState::NotMet;
    if (state == GoalState::Running) {
        scheduleUpdate();
        // Only a running goal listens again here; for one that is not met, launch() does so when
        // it starts.
        track();
    }
}

void CharacterActionMission::track()
{
    observe(Event::DoAction, &CharacterActionMission::actionCompleted);
    observe(Event::StartAction, &CharacterActionMission::actionStarted);
}

void CharacterActionMission::start()
{
    MissionGoal::start();
    const auto action = getListAction();
    if (!action)
        return;

    const auto owner = performerOf(*action);
    // An obstacle ends the attempt here: the owner gets no action and the goal does not begin to
    // listen.
    if (const std::string obstacle = obstacleTo(*action, owner); !obstacle.empty())
        showAlert(obstacle);
    else if (action->getType() != ListActionType::Unknown)
        launch(*owner, action);
}

void CharacterActionMission::launch(OwnerModel& owner, const Ref<ListAction>& action)
{
    // Listening begins before the owner gets the action, so that its start can't be missed.
    track();
    owner.setAction(action);

    // A camera that follows someone who is not on screen would never be let go.
    const auto view = owner.getView();
    if (owner.getController()->getRegion() != &regionOnScreen())
        return;
    const auto mission = getParentMission();
    // Only a visit is followed, and only if the mission asks for the spotlight. Otherwise the
    // camera just centres on the performer once.
    if (action->getType() == ListActionType::GoToBuilding && mission && mission->getShowSpot()) {
        regionOnScreen().startFollowingGameObject(view);
        SpotLight::sharedLight().showSpotOnObject(view, {0, 80});
    }
    centreOn(view, regionOnScreen());
}

void CharacterActionMission::actionStarted(ListAction& action)
{
    // The event tells of whichever action has started, so the key picks out this goal's own. The
    // same holds for its completion.
    if (action.getKey() == getActionKey())
        state = GoalState::Running;
}

void CharacterActionMission::actionCompleted(ListAction& action)
{
    if (action.getKey() == getActionKey())
        end();
}

Ref<Node> CharacterActionMission::getThumbnail() const
{
    const auto action = getListAction();
    // Without an action the type counts as Unknown, which falls to the default and gives no
    // picture. That also keeps the cases from using an empty action.
    switch (action ? action->getType() : ListActionType::Unknown) {
    case ListActionType::GoToBuilding:
        return buildingThumbnail(action->getTargetKey());
    case ListActionType::TalkToCharacter:
        return characterThumbnail(action->getTargetKey(), false);
    case ListActionType::Individual:
        return characterThumbnail(action->getCharacterKey(), true);
    default:
        return nullptr;
    }
}

float CharacterActionMission::getTotalTime() const
{
    const auto action = getListAction();
    return action ? static_cast<float>(action->getDuration()) : 0;
}

Ref<GameObjectView> CharacterActionMission::findRewardView() const
{
    const auto action = getListAction();
    // The reward belongs to the character who performs the action, not to its target. Without an
    // action the base class chooses the view.
    return action ? findCharacterView(action->getCharacterKey()) : MissionGoal::findRewardView();
}

} // namespace aror
