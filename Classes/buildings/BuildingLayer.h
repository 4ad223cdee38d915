#pragma once

#include "map/GameObjectViewLayer.h"

namespace aror {

// Lines a region's buildings up along the street, from left to right in the order they come, and lengthens the street
// to match.
class BuildingLayer : public GameObjectViewLayer {
public:
    static Ref<BuildingLayer> create(float firstColumn = 8) { return make<BuildingLayer>(firstColumn); }
    void init(float firstColumn) { offset = firstColumn; }

    // The view needs its controller.
    void addSubview(const Ref<GameObjectView>& view) override;
    // Leaves a gap.
    void removeSubview(const Ref<GameObjectView>& view) override;

    // The grid column at which the next building goes.
    float getOffset() const { return offset; }

private:
    float offset = 0;
};

} // namespace aror
