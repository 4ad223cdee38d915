#pragma once

#include "Session.h"

namespace aror {

// Gives the game that many random inputs, most of them aimed at things that can be touched.
void playAtRandom(Session& session, int inputs);

// Closes what is open, finishes a ride and follows the hints, until a touch gets through to the map. Answers whether
// one ever did.
bool returnToMap(Session& session);

} // namespace aror
