#pragma once

#include "Prelude.h"

namespace aror {

// The saved game's document, built from the live objects.
Value buildSavedGame(int revision);

} // namespace aror
