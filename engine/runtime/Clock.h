#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Seconds since 1970. The only place where the time of day enters, so that a run can be replayed.
std::int64_t wallClock();
void setWallClock(std::function<std::int64_t()> source);

} // namespace engine
