/*
 * Turns the keys in a job into the character who does it, the partner or the building it is aimed
 * at, and starts the job or says why not. Partner and building are both sought by the target key,
 * through the performer's own controller. A refusal is a text for the player, and an empty one
 * means that nothing stands in the way.
 */
#include "panels/characters/Jobs.h"

#include "buildings/BuildingController.h"
#include "buildings/BuildingModel.h"
#include "characters/CharacterController.h"
#include "characters/CharacterMasterController.h"
#include "characters/CharacterModel.h"
#include "map/Region.h"
#include "ui/Prompts.h"

namespace aror {

namespace {

// Null if the performer has no controller, which both callers turn into a null result.
CharacterController* neighboursOf(const ListAction& job)
{
    return CharacterMasterController::sharedController().controllerForCharacterKey(job.getCharacterKey());
}

} // namespace

Ref<CharacterModel> Jobs::performerOf(const ListAction& job)
{
    return CharacterMasterController::sharedController().getModelForKey(job.getCharacterKey());
}

Ref<CharacterModel> Jobs::partnerOf(const ListAction& job)
{
    const CharacterController* neighbours = neighboursOf(job);
    return neighbours ? neighbours->getModelForKey(job.getTargetKey()) : nullptr;
}

Ref<BuildingModel> Jobs::destinationOf(const ListAction& job)
{
    const CharacterController* neighbours = neighboursOf(job);
    return neighbours ? neighbours->getRegion()->getBuildingController()->getModelForKey(job.getTargetKey()) : nullptr;
}

std::string Jobs::busyText(const CharacterModel& character)
{
    return fmt::format("{} is busy!", character.getCharacterName());
}

std::string Jobs::destinationRefusal(const ListAction& job)
{
    const auto building = destinationOf(job);
    if (!building)
        return NoSuchBuilding;
    // Any state but Constructed refuses the job and names the building.
    if (building->getState() != BuildingState::Constructed)
        return fmt::format("{} is not ready yet!", building->getBuildingName());
    return {};
}

bool Jobs::startUnless(const std::string& refusal, const Ref<ListAction>& job)
{
    const auto performer = performerOf(*job);
    // Comes before the refusal is looked at, so a job without a performer or a known type fails
    // without an alert.
    if (!performer || job->getType() == ListActionType::Unknown)
        return false;
    if (refusal.empty())
        performer->setAction(job);
    else
        showAlert(refusal);
    // True when the action was set, and false when the alert was shown in its place.
    return refusal.empty();
}

} // namespace aror
