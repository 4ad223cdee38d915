#pragma once

#include "map/GridNode.h"

namespace aror {

class GameObjectView;

// The layer of a region that shows one controller's views.
class GameObjectViewLayer : public GridNode {
public:
    virtual void addSubview(const Ref<GameObjectView>& view) = 0;
    virtual void removeSubview(const Ref<GameObjectView>& view) = 0;
};

} // namespace aror
