#pragma once

#include "Session.h"

namespace aror {

// Gives the session the full city to start from, with elves on the street and every shop selling. With `times` above
// 1, every business and residence, with its goods, owner and workers, is there that many times.
void useBusyCity(Session& session, int times = 1);

} // namespace aror
