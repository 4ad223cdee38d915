/*
 * Moves a content node behind a clipping window by a drag, by coasting after a fling, or by a
 * timed glide. All three end in moveContent(), which places the content, then calls didScroll()
 * for derived views, then onScrolled. During a touch, onTouchMoved() adds up the distance in
 * unmeasured and trackSpeed() turns it into a speed. Lifting the finger after a drag starts
 * coast(), which slows down and, beyond an end, hands over to animateOffset() for the way back.
 */
#include "engine/widgets/ScrollView.h"

#include <utility>

namespace engine {
namespace {

// In points, and points a second.
constexpr float DragDistance = 6;
constexpr float RestSpeed = 12;
constexpr float TopSpeed = 3000;
// The share of a drag that the content follows beyond its ends.
constexpr float Resistance = 0.4f;
// How fast a fling dies down, a second: within the bounds and beyond them.
constexpr float Friction = 3.5f;
constexpr float EdgeFriction = 30;

// Takes a copy, so that a callback may replace itself while it runs.
void notify(Callback callback)
{
    if (callback)
        callback();
}

} // namespace

Ref<ScrollView> ScrollView::create(Size viewSize, Direction direction, int touchPriority)
{
    return make<ScrollView>(viewSize, direction, touchPriority);
}

void ScrollView::init(Size viewSize, Direction direction, int touchPriority)
{
    scrollDirection = direction;
    scrollContainer = Node::create();
    scrollContainer->setContentSize(viewSize);
    // Goes past the view's own addChild(), which would add the container to itself.
    Node::addChild(scrollContainer, 0);
    setContentSize(viewSize);
    setClipsToBounds(true);
    listenForTouches(touchPriority, Swallow::No);
}

void ScrollView::addChild(const Ref<Node>& child, int z)
{
    child->setIgnoresAnchor(false);
    child->setAnchor(Anchor::BottomLeft);
    scrollContainer->add(child, z);
}

Point ScrollView::getMinOffset() const
{
    // For a view 200 high, content of 500 runs from -300 to 0. With content of 120 both ends are
    // 80, which holds it at the top.
    return {std::min(width() - getScrollSize().width, 0.f), height() - getScrollSize().height};
}

Point ScrollView::getMaxOffset() const
{
    return {0, std::max(height() - getScrollSize().height, 0.f)};
}

void ScrollView::setOffset(Point offset)
{
    stopMoving();
    moveContent(bounces ? offset : bounded(offset));
}

void ScrollView::animateOffset(Point offset, double duration)
{
    stopMoving();
    glide = Glide{getOffset(), bounces ? offset : bounded(offset), duration};
    schedule(&ScrollView::advanceGlide);
}

void ScrollView::setTouchEnabled(bool enabled)
{
    if (enabled)
        return listenForTouches(getTouchPriority(), Swallow::No);
    // Asked before the listening stops. A touch that an owner passes in by hand, with listening
    // already off, is left to that owner to end.
    const bool heldTouch = touching && isListeningForTouches();
    stopListeningForTouches();
    if (heldTouch)
        ScrollView::onTouchEnded({});
}

bool ScrollView::isDrag(const Touch& touch) const
{
    return std::abs(along(touch.location - touch.start)) > DragDistance;
}

bool ScrollView::onTouchBegan(const Touch& touch)
{
    if (!isShowing() || !containsWorldPoint(touch.location) || isClippedAt(touch.location))
        return false;
    // The finger catches a fling, but a glide goes on unless it drags.
    caughtFling = isScheduled(&ScrollView::coast);
    unschedule(&ScrollView::coast);
    touching = true;
    dragging = false;
    speed = unmeasured = 0;
    schedule(&ScrollView::trackSpeed);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch)
{
    if (!touching || (!dragging && !isDrag(touch)))
        return;
    if (!std::exchange(dragging, true))
        notify(onScrollStarted);
    float distance = along(convertToLocal(touch.location) - convertToLocal(touch.previous));
    // Beyond an end, 10 points of the finger move the content by 4.
    if (bounded(getOffset()) != getOffset())
        distance *= Resistance;
    unmeasured += distance;
    // setOffset() also ends a glide that the touch had left running.
    setOffset(offsetAlong(along(getOffset()) + distance));
}

void ScrollView::onTouchEnded(const Touch&)
{
    // Without a touch under way this does nothing, so onExit() can call it at any time.
    if (!std::exchange(touching, false))
        return;
    unschedule(&ScrollView::trackSpeed);
    // A caught fling coasts on even without a drag. Its speed is then 0, but content caught beyond
    // an end still has to spring back.
    if (!glide && (dragging || caughtFling))
        schedule(&ScrollView::coast);
    if (std::exchange(dragging, false))
        notify(onScrollEnded);
}

void ScrollView::onExit()
{
    // Named by class, so that an override in a derived view does not take this for a lifted
    // finger.
    ScrollView::onTouchEnded({});
}

Point ScrollView::offsetAlong(float position) const
{
    return scrollDirection == Direction::Horizontal ? Point{position, getOffset().y} : Point{getOffset().x, position};
}

// Only the direction of scrolling is bounded.
Point ScrollView::bounded(Point offset) const
{
    const float inside = std::clamp(along(offset), along(getMinOffset()), along(getMaxOffset()));
    return scrollDirection == Direction::Horizontal ? Point{inside, offset.y} : Point{offset.x, inside};
}

void ScrollView::moveContent(Point offset)
{
    scrollContainer->setPosition(offset);
    didScroll();
    notify(onScrolled);
}

void ScrollView::stopMoving()
{
    unschedule(&ScrollView::coast);
    glide.reset();
}

void ScrollView::advanceGlide(float dt)
{
    // stopMoving() only clears the glide, and the timer takes itself off here, at its next step.
    if (!glide)
        return unschedule(&ScrollView::advanceGlide);
    glide->elapsed += dt;
    // Copied, as the glide is cleared before the last move, which lets onScrolled start a new one.
    // A duration of 0 goes straight to the end, without the division.
    const auto [from, to, duration, elapsed] = *glide;
    if (elapsed >= duration)
        glide.reset();
    moveContent(glide ? from + (to - from) * static_cast<float>(elapsed / duration) : to);
}

// At 60 frames a second the weight is 0.4, so a first frame with 10 points, or 600 a second,
// brings the speed from 0 to 240. A finger that rests lets it sink again.
void ScrollView::trackSpeed(float dt)
{
    // Smoothed over a few frames, so that one uneven event neither kills a fling nor makes one.
    if (dt > 0)
        speed = std::lerp(speed, std::exchange(unmeasured, 0.f) / dt, std::min(dt * 24, 1.f));
    speed = std::clamp(speed, -TopSpeed, TopSpeed);
}

void ScrollView::coast(float dt)
{
    // A long frame counts as 0.05 seconds, which limits a step to 150 points at top speed.
    const Point next = offsetAlong(along(getOffset()) + speed * std::min(dt, 0.05f));
    const bool outside = bounded(next) != next;
    // The exponential makes the slowing independent of the frame rate: within the bounds, about 3%
    // of the speed is left after a second.
    speed *= std::exp(-(outside ? EdgeFriction : Friction) * dt);
    moveContent(bounces ? next : bounded(next));
    // Beyond an end, coasting stops at 120 points a second instead of 12, so that the way back
    // starts sooner.
    if (std::abs(speed) > (outside ? RestSpeed * 10 : RestSpeed))
        return;
    unschedule(&ScrollView::coast);
    if (outside)
        animateOffset(bounded(next), 0.2);
}

} // namespace engine
