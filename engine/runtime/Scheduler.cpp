#include "engine/runtime/Scheduler.h"

#include "engine/runtime/Object.h"

#include <cmath>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// Sixty frames of a sixtieth must make a second, whatever the rounding.
constexpr double Tolerance = 1e-6;

struct Mailbox {
    std::mutex lock;
    std::vector<Callback> calls;
};

Mailbox& mailbox()
{
    static Immortal<Mailbox> box;
    return box.value;
}

std::vector<Callback> takeQueuedCalls()
{
    const std::lock_guard guard(mailbox().lock);
    return std::exchange(mailbox().calls, {});
}

} // namespace

void Scheduler::add(Ref<Timer> timer, Phase phase)
{
    phases[static_cast<int>(phase)].push_back(std::move(timer));
}

void Scheduler::tick(double dt)
{
    const std::array counts{phases[0].size(), phases[1].size(), phases[2].size()};
    for (const Callback& call : takeQueuedCalls())
        call();

    // A callback may add timers, so the lists are walked by index. The timers themselves stay until the sweep.
    for (std::size_t phase = 0; phase < phases.size(); ++phase)
        for (std::size_t i = 0; i < counts[phase]; ++i)
            advance(*phases[phase][i], dt);

    // What an ended timer has captured goes only once the lists are in order again.
    std::vector<Ref<Timer>> ended;
    for (auto& timers : phases) {
        for (auto& timer : timers)
            if (!timer->target)
                ended.push_back(std::move(timer));
        std::erase(timers, nullptr);
    }
}

void Scheduler::advance(Timer& timer, double dt)
{
    if (!timer.target || !timer.target->isTicking())
        return;
    timer.sinceLastRun += dt;
    timer.untilDue -= dt;
    if (timer.untilDue > Tolerance)
        return;

    // The overshoot is carried over so that the timer keeps pace; whole intervals missed in a stall are not made up.
    const double interval = timer.timing.interval;
    timer.untilDue = interval > 0 ? interval + std::fmod(timer.untilDue, interval) : 0;
    const auto alive = timer.target->weak_from_this().lock();
    if (timer.timing.runs != Timing::Forever && --timer.timing.runs == 0)
        timer.target->unschedule(timer.key);
    timer.call(static_cast<float>(std::exchange(timer.sinceLastRun, 0)));
}

Scheduler& scheduler()
{
    return singleton<Scheduler>();
}

void runOnGameThread(Callback call)
{
    const std::lock_guard guard(mailbox().lock);
    mailbox().calls.push_back(std::move(call));
}

} // namespace engine
