#pragma once

#include "engine/base/Ref.h"

#include <array>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Object;

// Tells an object's timers apart: by the member operation they run, or by a name.
class TimerKey {
public:
    TimerKey(const char* name) : identity{std::hash<std::string_view>{}(name), ~std::size_t{0}} {}

    template <class T, class Operation>
    TimerKey(Operation T::*operation)
    {
        static_assert(sizeof operation <= sizeof identity);
        std::memcpy(identity.data(), &operation, sizeof operation);
    }

    bool operator==(const TimerKey&) const = default;

private:
    std::array<std::size_t, 2> identity{};
};

struct Timing {
    static constexpr int Forever = -1;

    double interval = 0;
    int runs = Forever;
    // The wait before the first run, when it is not the interval.
    std::optional<double> delay;
};

struct Timer {
    // Cleared when the timer ends.
    Object* target;
    TimerKey key;
    Timing timing;
    std::function<void(float)> call;
    double untilDue = 0;
    double sinceLastRun = 0;
};

// Runs every object's timers. Objects reach it through their own schedule operations.
class Scheduler {
public:
    // What runs in a frame, in this order; within a phase, in the order of scheduling.
    enum class Phase { Actions, Updates, Timers };

    void add(Ref<Timer> timer, Phase phase);
    // Runs what other threads have queued, then the timers that are due. A timer added meanwhile waits for the next
    // frame, and none runs more than once a frame.
    void tick(double dt);

private:
    static void advance(Timer& timer, double dt);

    std::array<std::vector<Ref<Timer>>, 3> phases;
};

Scheduler& scheduler();

// The one way in for other threads: `call` runs on the game thread at the start of the next frame.
void runOnGameThread(Callback call);

} // namespace engine
