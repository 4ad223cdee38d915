#pragma once

#include "engine/base/Ref.h"
#include "engine/runtime/Notifications.h"
#include "engine/runtime/Scheduler.h"

namespace engine {

// The base of whatever has timers or observes notifications. Both end with the object.
//
// A timer's operation is a member that takes the seconds since its last run, or nothing. Scheduling an operation that
// is already pending adds nothing.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Runs every frame after scheduleUpdate(), ahead of the other timers.
    virtual void update(float /*dt*/) {}
    void scheduleUpdate();
    void unscheduleUpdate();

    // Runs the operation every `interval` seconds; every frame when that is 0.
    template <class T, class Result, class... Args>
    void schedule(Result (T::*operation)(Args...), double interval = 0)
    {
        schedule(operation, Timing{.interval = interval}, timerCall(operation));
    }

    // Runs the operation once after `delay` seconds; on the next frame when that is 0.
    template <class T, class Result, class... Args>
    void scheduleOnce(Result (T::*operation)(Args...), double delay = 0)
    {
        schedule(operation, Timing{.interval = delay, .runs = 1}, timerCall(operation));
    }

    // The same for a lambda, under a name of the caller's choice. It may capture `this`.
    void scheduleOnce(TimerKey key, double delay, Callback call);
    void schedule(TimerKey key, Timing timing, std::function<void(float)> call);

    bool isScheduled(TimerKey key) const;
    void unschedule(TimerKey key);
    virtual void unscheduleAll();
    void setTimersPaused(bool paused) { timersPaused = paused; }

    // Calls `handler` on every post of `name`. It takes nothing, the Notification, or a reference to the kind of
    // object it expects, and then hears only the posts that carry one. Observing a name again changes nothing.
    template <class T, class Result, class... Args>
    void observe(std::string_view name, Result (T::*handler)(Args...))
    {
        observe(name, [target = static_cast<T*>(this), handler]([[maybe_unused]] const Notification& posted) {
            if constexpr (sizeof...(Args) == 0)
                (target->*handler)();
            else if constexpr ((std::is_same_v<Args, const Notification&> && ...))
                (target->*handler)(posted);
            else if (auto* object = posted.as<std::remove_reference_t<Args>...>())
                (target->*handler)(*object);
        });
    }

    void observe(std::string_view name, std::function<void(const Notification&)> handler);
    void stopObserving(std::string_view name);
    void stopObservingAll();

protected:
    void startTimer(TimerKey key, Timing timing, std::function<void(float)> call, Scheduler::Phase phase);
    // Timers and actions wait while this is false.
    virtual bool isTicking() const { return !timersPaused; }

private:
    friend class Scheduler;

    template <class T, class Result, class... Args>
    std::function<void(float)> timerCall(Result (T::*operation)(Args...))
    {
        return [target = static_cast<T*>(this), operation]([[maybe_unused]] float dt) {
            (target->*operation)(static_cast<Args>(dt)...);
        };
    }

    std::vector<Ref<Timer>> ownTimers;
    std::vector<Ref<Observer>> ownObservers;
    bool timersPaused = false;
};

} // namespace engine
