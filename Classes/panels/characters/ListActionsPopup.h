#pragma once

#include "panels/characters/ProfileListPopup.h"

namespace aror {

class ListAction;

// The timed actions that one character can start.
class ListActionsPopup : public ProfileListPopup {
public:
    // Null for an unknown character.
    static Ref<ListActionsPopup> create(const std::string& characterKey);
    bool init(const std::string& characterKey);

private:
    // Drops the story actions that have not come up yet, and the others above the player's level.
    void filterActions();

    std::vector<Ref<ListAction>> actions;
};

} // namespace aror
