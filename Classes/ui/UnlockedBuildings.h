#pragma once

#include "Prelude.h"

namespace aror {

// Posts the story of each building that the level unlocks, and answers their pictures, each fitted into `frame`: null
// for a building whose picture is not loaded.
std::vector<Ref<Sprite>> announceUnlockedBuildings(int level, Size frame);

} // namespace aror
