/*
 * Keeps the observers in one table by name and runs their handlers within the post itself, so a
 * post returns only after its handlers have. Each observer is shared with the object that
 * registered it, and its `target` tells both sides whether it still counts.
 */
#include "engine/runtime/Notifications.h"

#include "engine/runtime/Object.h"

namespace engine {
namespace {

using Observers = std::vector<Ref<Observer>>;

Dictionary<Observers>& observersByName()
{
    return singleton<Dictionary<Observers>>();
}

// Between losing its last owner and ending its observations, an object is already half destroyed.
bool isBeingDestroyed(const Object& object)
{
    const auto life = object.weak_from_this();
    // An empty weak pointer also counts as expired. Only the ordering by owner tells an object
    // that never had a shared owner, which may still be notified, from one that has lost its last.
    const bool hadOwner = Weak<const Object>().owner_before(life);
    return hadOwner && life.expired();
}

void deliver(const Notification& notification)
{
    const auto subject = refTo(notification.object);
    for (const auto& observer : observersByName().get(notification.name)) {
        if (!observer->target || isBeingDestroyed(*observer->target))
            continue;
        const auto alive = refTo(observer->target);
        observer->handler(notification);
    }
}

} // namespace

void post(std::string_view name, Object* object)
{
    deliver({name, object, {}});
}

void postValue(std::string_view name, Value value)
{
    deliver({name, nullptr, value});
}

void addObserver(Ref<Observer> observer)
{
    if (Observers* observers = observersByName().find(observer->name))
        observers->push_back(std::move(observer));
    else
        observersByName().set(observer->name, {observer});
}

void removeObserver(Observer& observer)
{
    // A delivery under way may still reach this observer, and skips it once the target is null.
    observer.target = nullptr;
    if (Observers* observers = observersByName().find(observer.name))
        std::erase_if(*observers, [&](const auto& each) { return each.get() == &observer; });
}

} // namespace engine
