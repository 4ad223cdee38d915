/*
 * Answers the time of day from a replaceable source, or from the system clock while none is set.
 */
#include "engine/runtime/Clock.h"

#include "engine/base/Ref.h"

#include <ctime>

namespace engine {

using Source = std::function<std::int64_t()>;

std::int64_t wallClock()
{
    const Source& source = singleton<Source>();
    return source ? source() : std::time(nullptr);
}

void setWallClock(Source source)
{
    singleton<Source>() = std::move(source);
}

} // namespace engine
