/*
 * Walks a view to a point in small steps, one per scheduled tick. moveTo() stores the target and
 * the arrival callback; each tick then either steps nearer or reports arrival. stopMoving() takes
 * just the tick away, so resumeMoving() carries on the same walk with the same callback.
 */
#include "characters/MovingObjectView.h"

#include <utility>

namespace aror {
namespace {

constexpr float ArrivalDistance = 2;

// Lands exactly on the target. A step forwards starts no further back than the street's beginning.
float approach(float from, float to, float distance)
{
    if (to < from)
        return std::max(from - distance, to);
    return std::min(std::max(from + distance, 0.f), to);
}

} // namespace

void MovingObjectView::init()
{
    GameObjectView::init();
    speedY = static_cast<float>(20 + randomBelow(20));
    schedule(&MovingObjectView::tick);
}

void MovingObjectView::tick(float dt)
{
    // Measured before the step, so the frame that lands on the target does not report it; the next
    // one does. With the origin as destination no step is taken.
    const float distance = (destination - getPosition()).length();
    if (distance > 0 && destination != Point{})
        step(dt);
    else if (distance <= ArrivalDistance)
        arrive();
}

void MovingObjectView::step(float dt)
{
    if (destination.x < getX())
        faceLeft();
    else if (destination.x > getX())
        faceRight();

    // beganMoving() runs on the first step of a walk, not on each frame.
    if (std::exchange(atDestination, false))
        beganMoving();
    setPosition({approach(getX(), destination.x, speedX * dt), approach(getY(), destination.y, speedY * dt)});
}

void MovingObjectView::arrive()
{
    atDestination = true;
    // The callback is free to start another walk with a callback of its own.
    if (const Callback callback = std::exchange(arrivalCallback, {}))
        callback();
    else
        reachedDestination();
}

void MovingObjectView::moveTo(Point point, Callback onArrival)
{
    // A pause left running would call reachedDestination() in the middle of the new walk.
    cancelPause();
    // Replaces the callback of an unfinished walk, which then never runs.
    arrivalCallback = std::move(onArrival);
    destination = point;
    resumeMoving();
}

void MovingObjectView::stopMoving()
{
    unschedule(&MovingObjectView::tick);
}

void MovingObjectView::resumeMoving()
{
    schedule(&MovingObjectView::tick);
}

void MovingObjectView::faceLeft()
{
    setScaleX(1);
    faceDirection = FaceDirection::Left;
}

void MovingObjectView::faceRight()
{
    setScaleX(-1);
    faceDirection = FaceDirection::Right;
}

void MovingObjectView::pauseAtDestination(double seconds)
{
    cancelPause();
    scheduleOnce(&MovingObjectView::reachedDestination, seconds);
}

void MovingObjectView::cancelPause()
{
    unschedule(&MovingObjectView::reachedDestination);
}

} // namespace aror
