/*
 * Subscribes to a given list of notification names and keeps the name of each one posted, in
 * order, until a test takes them.
 */
#pragma once

#include "Prelude.h"

#include <utility>

namespace aror {

// Notes which of some notifications are posted, in order.
class Listener : public Object {
public:
    void init(const std::vector<std::string_view>& names)
    {
        for (const std::string_view name : names)
            observe(name, [this](const Notification& posted) { heard.emplace_back(posted.name); });
    }

    // Empties the list as well, so the next call gives only what was posted since.
    std::vector<std::string> take() { return std::exchange(heard, {}); }

private:
    std::vector<std::string> heard;
};

inline Ref<Listener> listenTo(const std::vector<std::string_view>& names)
{
    return make<Listener>(names);
}

} // namespace aror
