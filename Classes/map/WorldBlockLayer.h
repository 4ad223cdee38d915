#pragma once

#include "Prelude.h"

namespace aror {

// An invisible layer that, while it blocks, takes every touch that gets as far as its priority.
class WorldBlockLayer : public Layer {
public:
    static Ref<WorldBlockLayer> create() { return std::make_shared<WorldBlockLayer>(); }

    void blockWithTouchPriority(int priority) { listenForTouches(priority); }
    void unblock() { stopListeningForTouches(); }

    bool onTouchBegan(const Touch&) override { return true; }
};

} // namespace aror
