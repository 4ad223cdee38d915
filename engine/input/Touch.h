#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// The one finger, in world coordinates.
struct Touch {
    Point location;
    Point previous;
    Point start;

    Point delta() const { return location - previous; }
};

// Whether the handlers after the one that claims a touch still see it.
enum class Swallow : bool { No, Yes };

} // namespace engine
