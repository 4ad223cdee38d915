#pragma once

#include "Session.h"

namespace aror {

// Gives the game that many random inputs, most of them aimed at things that can be touched.
void playAtRandom(Session& session, int inputs);

} // namespace aror
