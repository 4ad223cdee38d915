#pragma once

#include "Prelude.h"

namespace aror {

// The player's level and experience, and the levels at which parts of the game open up.
class User : public Object {
public:
    static User& defaultUser();
    void init();
    // Reads the thresholds and locks. A blocking screen can ask for the player before the documents have arrived, so
    // this runs again when loading has finished.
    void configure();
    void load(const Value& section);

    // `from` is where on the screen the points were earned; (0, 0) for nowhere.
    void gainXP(int points, Point from = {});
    int getXPGainForAction(const std::string& action) const;

    int getLevel() const { return level; }
    // Experience and its thresholds count from the start of the game.
    int getExperience() const { return experience; }
    int getLevelExperience() const { return levelExperience; }
    int getNextLevelExperience() const { return nextLevelExperience; }

    int getEvictingLevel() const { return evictingLevel; }
    int getRentingLevel() const { return rentingLevel; }
    int getFiringLevel() const { return firingLevel; }
    int getSnowLevel() const { return snowLevel; }
    int getTargetLevel() const { return targetLevel; }
    // Seconds between visitors.
    float getVisitorSpawnTime() const { return visitorSpawnTime; }

private:
    void readThresholds();
    void levelUp(const Value& entry);

    int level = 1;
    int experience = 0;
    int nextLevelExperience = 0;
    int levelExperience = 0;
    int evictingLevel = 0;
    int rentingLevel = 0;
    int firingLevel = 0;
    int snowLevel = 0;
    int targetLevel = 0;
    float visitorSpawnTime = 0;
};

} // namespace aror
