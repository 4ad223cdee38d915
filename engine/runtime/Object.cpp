/*
 * Gives each object its own list of timers and observers, shared with the scheduler and the
 * notification table. The various schedule calls all end in startTimer(). Ending a timer or an
 * observation clears its `target`, which the other side checks before it calls, so no callback
 * reaches an object that has let go.
 */
#include "engine/runtime/Object.h"

#include <algorithm>
#include <utility>

namespace engine {

Object::~Object()
{
    Object::unscheduleAll();
    stopObservingAll();
}

void Object::scheduleUpdate()
{
    // The empty timing has interval 0 and no limit of runs, so the timer is due on every tick.
    startTimer(&Object::update, {}, timerCall(&Object::update), Scheduler::Phase::Updates);
}

void Object::unscheduleUpdate()
{
    unschedule(&Object::update);
}

void Object::scheduleOnce(TimerKey key, double delay, Callback call)
{
    schedule(key, {.interval = delay, .runs = 1}, [call = std::move(call)](float) { call(); });
}

void Object::schedule(TimerKey key, Timing timing, std::function<void(float)> call)
{
    startTimer(key, timing, std::move(call), Scheduler::Phase::Timers);
}

void Object::startTimer(TimerKey key, Timing timing, std::function<void(float)> call, Scheduler::Phase phase)
{
    if (isScheduled(key) || timing.runs == 0)
        return;
    // With an interval of 2 and a delay of 0.5 the runs come at 0.5, 2.5 and 4.5 seconds.
    const double untilDue = timing.delay.value_or(timing.interval);
    ownTimers.push_back(std::make_shared<Timer>(Timer{this, key, timing, std::move(call), untilDue}));
    scheduler().add(ownTimers.back(), phase);
}

bool Object::isScheduled(TimerKey key) const
{
    return std::ranges::any_of(ownTimers, [&](const auto& timer) { return timer->key == key; });
}

void Object::unschedule(TimerKey key)
{
    const auto timer = std::ranges::find(ownTimers, key, &Timer::key);
    if (timer == ownTimers.end())
        return;
    (*timer)->target = nullptr;
    // The scheduler drops its share in its own sweep. The key is free at once, so an operation on
    // its last run, which is unscheduled just before the call, can schedule itself again.
    ownTimers.erase(timer);
}

void Object::unscheduleAll()
{
    for (const auto& timer : ownTimers)
        timer->target = nullptr;
    ownTimers.clear();
}

void Object::observe(std::string_view name, std::function<void(const Notification&)> handler)
{
    if (std::ranges::find(ownObservers, name, &Observer::name) != ownObservers.end())
        return;
    ownObservers.push_back(std::make_shared<Observer>(Observer{this, std::string(name), std::move(handler)}));
    addObserver(ownObservers.back());
}

void Object::stopObserving(std::string_view name)
{
    const auto observer = std::ranges::find(ownObservers, name, &Observer::name);
    if (observer == ownObservers.end())
        return;
    // The observer is passed by reference: our share must outlast this call, which drops the
    // table's.
    removeObserver(**observer);
    ownObservers.erase(observer);
}

void Object::stopObservingAll()
{
    // The list is emptied before the walk, so whatever runs as the observers go finds it already
    // clear.
    for (const auto& observer : std::exchange(ownObservers, {}))
        removeObserver(*observer);
}

} // namespace engine
