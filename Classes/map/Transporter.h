#pragma once

#include "map/GameObjectView.h"

namespace aror {

class AnimationNode;
class BuildingView;
class WorkerView;

enum class TransporterState {
    Idle = 0,
    Leaving = 1,
    Fetching = 2,
    Parking = 3,
    // With the visitor on board: standing or coasting, and driven by the player's finger.
    Carrying = 5,
    Driving = 6,
};

// A region's vehicle. It fetches the waiting visitor, lets the player drive along the street, parks in front of the
// building that the visitor wants, and leaves.
class Transporter : public GameObjectView {
public:
    // A vehicle has no tray or menu, so this does not run the view's own.
    void init();

    TransporterState getState() const { return state; }
    bool isIdle() const { return state == TransporterState::Idle; }
    // Whether the player is at the wheel.
    bool isCarrying() const { return state == TransporterState::Carrying || state == TransporterState::Driving; }
    const Ref<WorkerView>& getWorkerView() const { return workerView; }
    void setWorkerView(const Ref<WorkerView>& view) { workerView = view; }
    // The building that it stands in front of, kept up by the region.
    const Ref<BuildingView>& getCurrentBuildingView() const { return currentBuildingView; }
    void setCurrentBuildingView(const Ref<BuildingView>& view) { currentBuildingView = view; }
    Point getRefrencePoint() const;

    // Sets off for the visitor.
    virtual void pickupWorker(const Ref<WorkerView>& view);
    // Takes the visitor on board: the one it came for, unless another is given.
    virtual void transportWorker(const Ref<WorkerView>& view = nullptr);
    virtual void dropWorker(const Ref<WorkerView>& view);
    // Drives off to the right.
    void rollBack();
    void resetPosition();
    void moveForward();
    void moveBackward();

    void update(float dt) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { touchEndAction(); }
    void onTouchCancelled(const Touch&) override { touchEndAction(); }

protected:
    // The animations of the "vehicles" skeleton.
    static constexpr std::string_view Parked = "taxi-parked";
    static constexpr std::string_view Moving = "taxi-moving";

    // A figure of the "vehicles" skeleton, parked, added at that order.
    Ref<AnimationNode> addVehiclePart(const std::string& skin, int z);
    // Seats the visitor at that place and order, and hands the player the wheel.
    void board(const Ref<WorkerView>& view, Point seat, int z);
    // Starts the sound of driving, and keeps its id in `loopEffectId`.
    virtual void playLoopSound() {}

    Ref<AnimationNode> vehicle;
    Ref<WorkerView> workerView;
    int loopEffectId = Audio::NoEffect;

private:
    void addDebugMenu();
    void fetch();
    void coast(float dt);
    void park(float dt);
    void leaveStreet(bool atStreetsEnd);
    void touchEndAction();
    Ref<GameObjectView> getDestination() const;
    // Starts parking when it stands in front of the visitor's building.
    void destinationCheck();
    // Holds the vehicle on the street, and answers whether it had to.
    bool boundsCheck();
    float gapTo(float worldX) const;
    float gapToCentreOf(const Node& building) const;
    void pointTheWay();

    TransporterState state = TransporterState::Idle;
    Ref<BuildingView> currentBuildingView;
    // Points a second, to the right.
    float speed = 0;
    float deceleration = 0;
    // The seconds still to wait in front of the building.
    float dwellTime = 0;
};

} // namespace aror
