#pragma once

#include "panels/characters/MissionTabCell.h"

namespace aror {

class CharacterMission;

// The mission that an owner is running, with the button that opens it.
class OwnerMissionCell : public MissionTabCell {
public:
    void setupView(const Ref<CharacterMission>& current);
    void viewMission();

private:
    Ref<CharacterMission> mission;
};

} // namespace aror
