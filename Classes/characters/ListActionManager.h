#pragma once

#include "characters/ListAction.h"

namespace aror {

class Region;

// Owns every timed action of the "listactions" document, remembers which are unlocked, and hands running ones back to
// their owners after a restart.
class ListActionManager : public Object {
public:
    static ListActionManager& sharedManager();
    void init();

    // By level, then by experience.
    std::vector<Ref<ListAction>> actionsForCharacter(const std::string& characterKey) const;
    std::vector<Ref<ListAction>> unlockedActionsForCharacter(const std::string& characterKey) const;
    Ref<ListAction> actionForKey(const std::string& id) const { return actionsByKey.get(id); }

    void unlockAction(const std::string& id);
    const Dictionary<Ref<ListAction>>& getUnlockedActions() const { return unlockedActions; }

    // From the saved game's "characterActions".
    void load(const Value& section);
    // Resumes an entry of a region's saved "listactions". The protagonist returns to that region for it.
    void loadAction(const Value& entry, std::int64_t secondsAway, Region* region);
    // Shortens a running action by the time spent in the background since the entry was saved.
    void updateAction(const Value& entry, std::int64_t secondsAway);

private:
    Ref<ListAction> actionForEntry(const Value& entry) const;

    Dictionary<Ref<ListAction>> actionsByKey;
    Dictionary<Ref<ListAction>> unlockedActions;
};

} // namespace aror
