/*
 * Finds a model's view through the controller on each call, so the model stores no pointer to it.
 */
#include "map/GameObjectModel.h"

#include "map/GameObjectController.h"

namespace aror {

Ref<GameObjectView> GameObjectModel::getView() const
{
    return controller ? controller->getViews().get(modelKey) : nullptr;
}

} // namespace aror
