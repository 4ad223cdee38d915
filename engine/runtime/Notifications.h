#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

namespace engine {

class Object;

struct Notification {
    std::string_view name;
    // A post carries an object, a value, or neither.
    Object* object = nullptr;
    Value value;

    template <class T>
    T* as() const
    {
        return dynamic_cast<T*>(object);
    }
};

// Tells the observers of `name` at once, in the order they registered. One added meanwhile hears the next post; one
// removed meanwhile hears nothing more. Objects register through Object::observe.
void post(std::string_view name, Object* object = nullptr);
void postValue(std::string_view name, Value value);

struct Observer {
    // Cleared when the observation ends.
    Object* target;
    std::string name;
    std::function<void(const Notification&)> handler;
};

void addObserver(Ref<Observer> observer);
void removeObserver(Observer& observer);

} // namespace engine
