#pragma once

#include "store/FlipTile.h"

namespace aror {

// A building for sale, with its price or the level that unlocks it. A locked one still takes taps, for the store
// window to refuse.
class StoreTile : public FlipTile {
public:
    // `entry` is from the "buildingsequences" document.
    static Ref<StoreTile> create(const Value& entry, int menuPriority) { return make<StoreTile>(entry, menuPriority); }
    void init(const Value& entry, int menuPriority);

    void setItem();
    const Value& getBuildingDict() const { return buildingDict; }

private:
    Value buildingDict;
};

} // namespace aror
