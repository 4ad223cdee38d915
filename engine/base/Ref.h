#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

// What is held, and what may go first.
template <class T>
using Ref = std::shared_ptr<T>;
template <class T>
using Weak = std::weak_ptr<T>;

using Callback = std::function<void()>;

// Builds a T, then runs its `init` with the arguments. By then the object can hand out references to itself and its
// virtual operations work. An `init` that answers false gives no object.
template <class T, class... Args>
Ref<T> make(Args&&... arguments)
{
    auto object = std::make_shared<T>();
    if constexpr (std::is_void_v<decltype(object->init(std::forward<Args>(arguments)...))>)
        object->init(std::forward<Args>(arguments)...);
    else if (!object->init(std::forward<Args>(arguments)...))
        return nullptr;
    return object;
}

// Another reference to an object that is already held by one; nothing for nothing.
template <class T>
Ref<T> refTo(T* object)
{
    const auto owner = object ? object->weak_from_this().lock() : nullptr;
    return owner ? Ref<T>(owner, object) : nullptr;
}

// The object, if it is a T.
template <class T, class From>
Ref<T> as(const Ref<From>& object)
{
    return std::dynamic_pointer_cast<T>(object);
}

// A static that is never destroyed, so that nothing depends on the order in which the process winds down.
template <class T>
union Immortal {
    Immortal() : value() {}
    ~Immortal() {}
    T value;
};

// The one T of the process. It is recorded before its `init` (if it has one) runs, so initialisations may call each
// other. For the game thread only.
template <class T>
T& singleton()
{
    static Immortal<Ref<T>> instance;
    if (!instance.value) {
        instance.value = std::make_shared<T>();
        if constexpr (requires(T & object) { object.init(); })
            instance.value->init();
    }
    return *instance.value;
}

// Runs a member of the target, or a lambda, with the arguments if it takes them and otherwise without.
template <class T, class Operation, class... Args>
void invokeOn([[maybe_unused]] T* target, const Operation& operation, [[maybe_unused]] Args&&... arguments)
{
    if constexpr (std::is_member_function_pointer_v<Operation>) {
        if constexpr (std::is_invocable_v<Operation, T*, Args...>)
            (target->*operation)(std::forward<Args>(arguments)...);
        else
            (target->*operation)();
    } else if constexpr (std::is_invocable_v<const Operation&, Args...>) {
        operation(std::forward<Args>(arguments)...);
    } else {
        operation();
    }
}

// A callback that does nothing once `target` is gone, and keeps it alive while it runs. `operation` is a member of the
// target or a lambda; it gets the callback's arguments if it takes them.
template <class T, class Operation>
auto weakCall(T* target, Operation operation)
{
    return [target, life = target->weak_from_this(), operation = std::move(operation)](auto&&... arguments) {
        if (const auto alive = life.lock())
            invokeOn(target, operation, std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace engine
