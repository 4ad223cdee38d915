#pragma once

#include "panels/characters/ProfileListPopup.h"

namespace aror {

class MissionGoal;

// The goals of the mission that an owner has completed, to look at only.
class CharacterMissionPopup : public ProfileListPopup {
public:
    // Null for an unknown owner.
    static Ref<CharacterMissionPopup> create(const std::string& ownerKey);
    bool init(const std::string& ownerKey);

private:
    std::vector<Ref<MissionGoal>> goals;
};

} // namespace aror
