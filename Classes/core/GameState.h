#pragma once

#include "Prelude.h"

namespace aror {

// Owns the saved game: decides when to write it, restores it at start-up, and replays the time that the player was
// away. docs/saved-game.md describes the document.
class GameState : public Object {
public:
    static GameState& sharedState();
    // Runs `action` now if the game has been loaded, and otherwise right after that. Safe to call at any time.
    static void whenLoaded(Callback action);
    void init();

    // 0 for a new game.
    int getRev() const { return revision; }
    bool getStateLoaded() const { return stateLoaded; }
    // Whether the stored game is of the old kind that can't be restored.
    bool hasDeprecatedState() const;

    // Restores the stored game, if there is one.
    void load();
    // Does nothing at level 1.
    void save();
    // Stores an empty game, so that the next start begins anew.
    void reset();

    void scheduleAutosave();
    void pauseAutosave() { setTimersPaused(true); }

private:
    void restore();
    void restoreRegion(const std::string& key, const Value& entry, std::int64_t secondsAway);
    void appWillResignActive();
    void appDidResignActive();
    void appDidBecomeActive();

    Value state;
    int revision = 0;
    bool stateLoaded = false;
    // Set while the game is in the background.
    std::optional<std::int64_t> resignTime;
};

} // namespace aror
