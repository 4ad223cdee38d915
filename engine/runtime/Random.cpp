/*
 * Draws all numbers from one generator, seeded by the system until seedRandom() fixes the
 * sequence.
 */
#include "engine/runtime/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& generator()
{
    static std::mt19937 numbers(std::random_device{}());
    return numbers;
}

} // namespace

void seedRandom(std::uint32_t seed)
{
    generator().seed(seed);
}

int randomBelow(int range)
{
    return range > 0 ? static_cast<int>(generator()() % range) : 0;
}

float randomBetween(float low, float high)
{
    constexpr int Steps = 1 << 20;
    // Whole numbers up to 2^20 are exact in a float, so the fraction stays below 1.
    return low + (high - low) * (static_cast<float>(randomBelow(Steps)) / Steps);
}

} // namespace engine
