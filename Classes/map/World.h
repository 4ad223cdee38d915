#pragma once

#include "map/GridNode.h"

namespace aror {

// A grid node as large as the whole world, with a tick every second for its subclasses.
class World : public GridNode {
public:
    void begin() { schedule(&World::update, 1.0); }
};

} // namespace aror
