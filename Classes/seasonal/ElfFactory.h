#pragma once

#include "Prelude.h"

namespace aror {

class ElfView;

// Puts elves on the street that the player is looking at: one free wave after each start of the event, and those that
// come with a purchase.
class ElfFactory : public Object {
public:
    static ElfFactory& defaultFactory();
    void init();

    // The free wave, which stops by itself.
    void resumeSpawn() { scheduleUpdate(); }
    void pauseSpawn() { unscheduleAll(); }
    void update(float dt) override;

    void spawnNewIAPElves(int count);
    void spawnNewElf(bool bought);
    void spawnElfWithKey(const std::string& typeKey, bool bought);
    void spawnElfView(const Ref<ElfView>& view);
    void incrementTotalElves();
    // Takes a popped elf off the street, and scatters the others.
    void popElf(const Ref<ElfView>& view);

    // What a launch takes from the saved "elffactory": the bought elves. The free wave starts afresh.
    void loadBoughtElves(const Value& section);
    // Restores the free elves and the progress of their wave as well.
    void load(const Value& section);
    // Spawns the free elves that would have come in that time.
    void updateForInterval(std::int64_t seconds);

    // The free and the bought elves on the street.
    int getElfCount() const { return elfCount; }
    int getIAPElvesCount() const { return iapElvesCount; }
    int getTotalElvesSpawned() const { return totalElvesSpawned; }
    const std::vector<Ref<ElfView>>& getElfArray() const { return elfArray; }

private:
    Value elfTypes;
    int initialElvesCount = 0;
    int elvesNormalCap = 0;
    int spawnTimeForOneBackgroundElf = 0;
    int initialSpawnInterval = 0;

    std::vector<Ref<ElfView>> elfArray;
    double timeTillNextSpawn = 6;
    bool initialWaveDone = false;
    int elfCount = 0;
    int iapElvesCount = 0;
    int totalElvesSpawned = 0;
    int nextElfNumber = 0;
};

} // namespace aror
