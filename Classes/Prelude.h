#pragma once

// What every header of the game starts from: the engine, with its names at hand.

#include "engine/Engine.h"

namespace aror {
using namespace engine;
} // namespace aror
