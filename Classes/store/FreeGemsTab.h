#pragma once

#include "store/StoreBgTile.h"

namespace aror {

// A treasure card that offers a gem for nothing. What a tap does is up to its owner.
class FreeGemsTab : public StoreBgTile {
public:
    static Ref<FreeGemsTab> create(int menuPriority) { return make<FreeGemsTab>(menuPriority); }
    void init(int menuPriority);

    void activate() override { run(action); }
};

} // namespace aror
