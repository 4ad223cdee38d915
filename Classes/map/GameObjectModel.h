#pragma once

#include "Prelude.h"

namespace aror {

class GameObjectController;
class GameObjectView;

// The data and timers of an object on the map. Its controller holds it and its view under the same key.
class GameObjectModel : public Object {
public:
    // Catches up with time that passed while the game was away.
    virtual void updateForInterval(std::int64_t /*seconds*/) {}

    const std::string& getModelKey() const { return modelKey; }
    void setModelKey(const std::string& key) { modelKey = key; }
    GameObjectController* getController() const { return controller; }
    void setController(GameObjectController* owner) { controller = owner; }

    // Null when there is none, or no controller yet.
    Ref<GameObjectView> getView() const;

protected:
    std::string modelKey;
    GameObjectController* controller = nullptr;
};

} // namespace aror
