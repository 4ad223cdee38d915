#pragma once

#include "store/FlipTile.h"

namespace aror {

// A costume for sale, worn by the owner it is made for.
class CostumeTile : public FlipTile {
public:
    // `entry` is from the "costumes" document.
    static Ref<CostumeTile> create(const Value& entry, int menuPriority)
    {
        return make<CostumeTile>(entry, menuPriority);
    }
    void init(const Value& entry, int menuPriority);

    void setItem();
    const Value& getDecorationsDict() const { return costume; }

private:
    Value costume;
};

} // namespace aror
