#pragma once

#include "characters/MovingObjectView.h"
#include "map/GameObjectViewLayer.h"

namespace aror {

class CharacterView;
class WorkerView;

// The pavement of one region: two lanes at the foot of the buildings, the front one drawn over the back one.
class CharacterLayer : public GameObjectViewLayer {
public:
    static constexpr int FrontLane = 0;
    static constexpr int BackLane = 1;

    static Ref<CharacterLayer> create() { return std::make_shared<CharacterLayer>(); }
    // The height at which characters of a lane stand, in points.
    static float laneY(int lane);

    // Puts a character on a random lane and sends it walking.
    void addSubview(const Ref<GameObjectView>& view) override;
    // Leaves the view's actions and timers waiting, should it come back.
    void removeSubview(const Ref<GameObjectView>& view) override;

    // Enters at the character's own door, and walks off along the street.
    void addwalker(const Ref<CharacterView>& view, int lane);
    // Enters at the cell that holds the point, and stays.
    void addwalker(const Ref<CharacterView>& view, Point point, int lane, FaceDirection facing);
    void switchLane(CharacterView& view, int lane);

    // The visitor turns up at the roadside, and later steps out of the taxi.
    void addPendingWorker(const Ref<WorkerView>& view);
    void dropNewWorker(const Ref<WorkerView>& view);

private:
    void addToLane(const Ref<CharacterView>& view, int lane);
};

} // namespace aror
