/*
 * Draws a smooth curve through keys of time and value. The constructor works out the slopes once,
 * and at() blends the two keys around the given time, holding the end values outside their range.
 * Keys must come in rising order of time, and at() needs at least one.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<Key> points) : keys(std::move(points))
{
    const auto slopeAfter = [&](size_t index) {
        return (keys[index + 1].value - keys[index].value) / (keys[index + 1].time - keys[index].time);
    };
    if (keys.size() == 2)
        keys[0].slope = keys[1].slope = slopeAfter(0);
    for (size_t index = 1; index + 1 < keys.size(); ++index) {
        const float before = slopeAfter(index - 1);
        const float after = slopeAfter(index);
        // The harmonic mean is never steep enough to overshoot.
        keys[index].slope = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
}

float Curve::at(float time) const
{
    const auto next = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.time > time; });
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;

    const float span = next->time - last.time;
    const float done = (time - last.time) / span;
    const float left = 1 - done;
    // The first term eases between the values with level ends; the second bends it to the slopes
    // and vanishes at both keys.
    return last.value + (next->value - last.value) * done * done * (3 - 2 * done) +
           span * done * left * (last.slope * left - next->slope * done);
}

} // namespace engine
