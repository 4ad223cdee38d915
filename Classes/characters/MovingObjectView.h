#pragma once

#include "map/GameObjectView.h"

namespace aror {

// Figures are drawn facing left, and mirrored to face right.
enum class FaceDirection { Left = 0, Right = 1 };

// Anything that walks along the street. It steps towards its destination every frame and turns the way it goes; what
// it looks like meanwhile, and what it does on arriving, is up to its subclasses.
class MovingObjectView : public GameObjectView {
public:
    // Points a second.
    static constexpr float WalkingSpeed = 40;

    void init();

    virtual void tick(float dt);
    // Walks to a point of the parent. `onArrival` runs once, in place of that frame's reachedDestination().
    void moveTo(Point point, Callback onArrival = {});
    void moveInstant(Point point) { setPosition(point); }
    virtual void stopMoving();
    virtual void resumeMoving();
    virtual void faceLeft();
    virtual void faceRight();

    virtual void beganMoving() = 0;
    // Runs on every frame spent at the destination, until the view is stopped or sent on.
    virtual void reachedDestination() = 0;
    virtual void switchLane(int lane) = 0;

    FaceDirection getFaceDirection() const { return faceDirection; }
    bool isFacingRight() const { return faceDirection == FaceDirection::Right; }
    bool getReachedDestination() const { return atDestination; }
    const std::string& getWalkingAnimation() const { return walkingAnimation; }
    void setWalkingAnimation(const std::string& name) { walkingAnimation = name; }
    const std::string& getStandingAnimation() const { return standingAnimation; }
    void setStandingAnimation(const std::string& name) { standingAnimation = name; }
    int getLaneNumber() const { return laneNumber; }

protected:
    // Calls reachedDestination() again after a pause, unless the view is sent somewhere meanwhile.
    void pauseAtDestination(double seconds);
    void cancelPause();

    // The origin stands for no destination.
    Point destination;
    float speedX = WalkingSpeed;
    int laneNumber = 0;

private:
    void step(float dt);
    void arrive();

    Callback arrivalCallback;
    FaceDirection faceDirection = FaceDirection::Left;
    float speedY = 0;
    bool atDestination = true;
    std::string walkingAnimation = "walk-simple";
    std::string standingAnimation = "breathing";
};

} // namespace aror
