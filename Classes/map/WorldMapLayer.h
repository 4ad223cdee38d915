#pragma once

#include "map/Region.h"

namespace aror {

// The full-screen map on which the player picks a region. One that the player's level has not opened yet wears a lock.
class WorldMapLayer : public Layer {
public:
    static Ref<WorldMapLayer> create();
    void init();

    void cityButtonCallback() { choose(RegionType::City); }
    void jungleButtonCallback() { choose(RegionType::Forest); }
    void seaButtonCallback() { choose(RegionType::Beach); }
    void closeButtonCallback() { removeFromParent(); }

    bool onTouchBegan(const Touch&) override { return true; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct Place;

    void readUnlockLevels();
    void addPlace(const Place& place, Menu& menu);
    std::optional<int> unlockLevelOf(RegionType type) const { return unlockLevels[static_cast<int>(type)]; }
    bool isUnlocked(RegionType type) const;
    void choose(RegionType type);
    void showPopUp(int level);

    int playerLevel = 0;
    // By region type; nothing for a region that the documents lack.
    std::array<std::optional<int>, 3> unlockLevels;
};

} // namespace aror
