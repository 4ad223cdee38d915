#pragma once

#include <vector>

namespace engine {

// A number that changes over time. Two keys are joined by a straight line; more by a smooth one that starts and ends
// at rest and never overshoots a key. Outside its keys it keeps the nearest one's value.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    // At least one key, at rising times. Their slopes are worked out here.
    explicit Curve(std::vector<Key> points);

    float at(float time) const;

private:
    std::vector<Key> keys;
};

} // namespace engine
