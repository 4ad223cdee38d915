#pragma once

#include <array>

namespace engine {

// How a bone sits on its parent.
struct BonePose {
    enum Channel { X, Y, Rotation, ScaleX, ScaleY, Opacity, ChannelCount };

    std::array<float, ChannelCount> values{0, 0, 0, 1, 1, 1};
};

} // namespace engine
