#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

// The only source of chance, so that a run can be replayed.
void seedRandom(std::uint32_t seed);

// From 0 up to, but not including, `range`; 0 when the range is empty.
int randomBelow(int range);
float randomBetween(float low, float high);

// One of the choices, which must not be empty.
const auto& randomOf(const auto& choices)
{
    return *std::next(std::begin(choices), randomBelow(static_cast<int>(std::size(choices))));
}

} // namespace engine
