#pragma once

#include "characters/ListAction.h"

namespace aror {

class BuildingModel;
class CharacterModel;

// What the two lists of timed jobs need to know before they start one. Nobody walks from one region to another, so a
// target outside the performer's region counts as not there.
namespace Jobs {

inline constexpr const char* NoSuchCharacter = "Character doesn't exist yet!";
inline constexpr const char* NoSuchBuilding = "Building doesn't exist yet!";
inline constexpr const char* TargetIsBusy = "Target character is busy!";

// Each is null when there is none.
Ref<CharacterModel> performerOf(const ListAction& job);
Ref<CharacterModel> partnerOf(const ListAction& job);
Ref<BuildingModel> destinationOf(const ListAction& job);

std::string busyText(const CharacterModel& character);
// Why nobody can go to the job's building; empty when it stands ready.
std::string destinationRefusal(const ListAction& job);

// Shows the refusal if there is one, and otherwise hands the job to its performer. Answers whether the job began.
bool startUnless(const std::string& refusal, const Ref<ListAction>& job);

} // namespace Jobs

} // namespace aror
