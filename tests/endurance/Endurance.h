#pragma once

#include "support/GameTest.h"

namespace aror {

// Whether AROR_LONG asks for the full figures, and not just a slice of them.
bool isLongRun();

// AROR_SEED, to try other runs than the usual ones.
std::uint32_t firstSeed();

// Plays a run of the game in a process of its own, where the test's expectations count as they do here. Answers false
// if one fails, or if the process crashes, leaks or hangs.
bool survives(Session& session, const std::function<void()>& run);

// Says that the process is not hanging: it has another while of processor time before it is ended.
void feedWatchdog();

} // namespace aror
