/*
 * Makes the simple actions out of closures: `begin` reads the node's starting values, and the Step
 * it answers writes the node's state for a given fraction. Nothing is read from the node when an
 * action is made, so an offset counts from wherever the node stands once the action begins. Steps
 * hold the node by plain reference and must not outlive it. Where an action can be reversed, a
 * further closure makes its opposite on demand.
 */
#include "engine/actions/Action.h"

#include "engine/scene/Sprite.h"

// The actions that change one thing about a node. Those made of other actions are in Composition.cpp.
namespace engine::act {
namespace {

using Step = Action::Step;

float between(float from, float to, double fraction)
{
    return from + (to - from) * static_cast<float>(fraction);
}

std::uint8_t channelBetween(int from, int to, double fraction)
{
    // Halfway from 0 to 255 is 127.5, which rounds to 128. The clamp comes before the cast because
    // converting a number outside the byte's range is undefined.
    return static_cast<std::uint8_t>(std::clamp(std::round(from + (to - from) * fraction), 0.0, 255.0));
}

Action timed(double duration, std::function<Step(Node&)> begin, std::function<Action()> reversed = {})
{
    // A negative duration counts as 0, which finishes on the first step.
    return {std::max(duration, 0.0), std::move(begin), std::move(reversed)};
}

Action instant(std::function<void(Node&)> change, std::function<Action()> reversed = {})
{
    // The change sits in the step, so beginning an instant action alters nothing. With no duration
    // to divide, it is stepped once, with 1.
    auto begin = [change = std::move(change)](Node& node) -> Step { return [&node, change](double) { change(node); }; };
    return timed(0, std::move(begin), std::move(reversed));
}

// Moves to `end`, raised by `lift` on the way, on top of whatever else moves the node meanwhile. It is reckoned back
// from the end so that it arrives exactly.
Step travel(Node& node, Point end, std::function<double(double)> lift = {})
{
    return [=, &node, way = end - node.getPosition(), last = node.getPosition()](double t) mutable {
        // Whatever else moved the node since the last step moves the goal as well. On the way from
        // x 0 to 100 the node is at 50 halfway; if another action pushes it to 55, the goal
        // becomes 105 and three quarters of the way is 80.
        end += node.getPosition() - last;
        node.setPosition(end - way * static_cast<float>(1 - t) + Point{0, lift ? lift(t) : 0});
        // Read back after the step's own move, lift included, so that the next step counts only
        // foreign movement.
        last = node.getPosition();
    };
}

Step turn(Node& node, float from, float angle)
{
    return [&node, from, angle](double t) { node.setRotation(between(from, from + angle, t)); };
}

Step fade(Node& node, int from, int to)
{
    return [&node, from, to](double t) { node.setOpacity(channelBetween(from, to, t)); };
}

} // namespace

Action moveTo(double duration, Point position)
{
    return timed(duration, [=](Node& node) { return travel(node, position); });
}

Action moveBy(double duration, Point offset)
{
    auto begin = [=](Node& node) { return travel(node, node.getPosition() + offset); };
    return timed(duration, begin, [=] { return moveBy(duration, -offset); });
}

Action jumpTo(double duration, Point position, float height, int jumps)
{
    return timed(duration, [=](Node& node) {
        return travel(node, position, [=](double t) {
            // Each jump is a parabola that peaks at `height`. With two jumps, t = 0.25 gives arc
            // 0.5 and the full height, while t = 0.5 and t = 1 give arc 0, on the ground.
            const double arc = std::fmod(t * jumps, 1.0);
            return height * 4 * arc * (1 - arc);
        });
    });
}

Action scaleTo(double duration, float scale)
{
    return scaleTo(duration, scale, scale);
}

Action scaleTo(double duration, float scaleX, float scaleY)
{
    return timed(duration, [=](Node& node) -> Step {
        return [=, &node, fromX = node.getScaleX(), fromY = node.getScaleY()](double t) {
            node.setScale(std::lerp(fromX, scaleX, static_cast<float>(t)),
                          std::lerp(fromY, scaleY, static_cast<float>(t)));
        };
    });
}

Action rotateTo(double duration, float angle)
{
    return timed(duration, [=](Node& node) {
        const float from = std::fmod(node.getRotation(), 360.f);
        // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the node turns on
        // to 370 instead of back through 340 degrees.
        return turn(node, from, std::remainder(angle - from, 360.f));
    });
}

Action rotateBy(double duration, float angle)
{
    auto begin = [=](Node& node) { return turn(node, node.getRotation(), angle); };
    return timed(duration, begin, [=] { return rotateBy(duration, -angle); });
}

Action flip(double duration, float fromAngle, float toAngle)
{
    return timed(duration, [=](Node& node) -> Step {
        return [=, &node](double t) {
            // The width is taken from the vertical scale, since an earlier flip may have left the
            // horizontal one at zero or negative. Beyond 90 degrees the cosine is negative and
            // mirrors the node.
            node.setScaleX(std::abs(node.getScaleY()) * std::cos(radians(between(fromAngle, toAngle, t))));
        };
    });
}

Action fadeIn(double duration)
{
    // Starts from 0 whatever the node's opacity is, so a visible node vanishes first; fadeTo()
    // starts from the present opacity.
    auto begin = [](Node& node) { return fade(node, 0, 255); };
    return timed(duration, begin, [=] { return fadeOut(duration); });
}

Action fadeOut(double duration)
{
    auto begin = [](Node& node) { return fade(node, 255, 0); };
    return timed(duration, begin, [=] { return fadeIn(duration); });
}

Action fadeTo(double duration, int opacity)
{
    return timed(duration, [=](Node& node) { return fade(node, node.getOpacity(), opacity); });
}

Action tintTo(double duration, Color color)
{
    return timed(duration, [=](Node& node) -> Step {
        return [=, &node, from = node.getColor()](double t) {
            node.setColor({channelBetween(from.r, color.r, t), channelBetween(from.g, color.g, t),
                           channelBetween(from.b, color.b, t)});
        };
    });
}

Action blink(double duration, int times)
{
    return timed(duration, [=](Node& node) -> Step {
        return [=, &node, wasVisible = node.isVisible()](double t) {
            // Each blink is hidden for its first half and shown for its second: with two, the node
            // is hidden up to t = 0.25 and visible until 0.5. The end restores the visibility
            // found at the start.
            node.setVisible(t >= 1 ? wasVisible : std::fmod(t * times, 1.0) > 0.5);
        };
    });
}

Action animate(std::vector<std::string> pictures, double secondsEach)
{
    // Counted before the capture below moves the vector away.
    const int count = static_cast<int>(pictures.size());
    return timed(count * secondsEach, [count, pictures = std::move(pictures)](Node& node) -> Step {
        return [=, sprite = dynamic_cast<Sprite*>(&node)](double t) {
            if (!sprite || count == 0)
                return;
            // With four pictures, t = 0.5 picks index 2. At t = 1 the product is 4, one past the
            // end, so the clamp keeps the last picture.
            const std::string& picture = pictures[std::clamp(static_cast<int>(t * count), 0, count - 1)];
            if (sprite->getPicture() != picture)
                sprite->setPicture(picture);
        };
    });
}

Action tween(double duration, double from, double to, std::function<void(double)> apply)
{
    return timed(duration, [=](Node&) -> Step { return [=](double t) { apply(std::lerp(from, to, t)); }; });
}

Action delay(double duration)
{
    return timed(duration, [](Node&) -> Step { return [](double) {}; });
}

Action show()
{
    // `hide` is passed as a function, not called: show() and hide() name each other, and calling
    // here would never return.
    return instant([](Node& node) { node.setVisible(true); }, hide);
}

Action hide()
{
    return instant([](Node& node) { node.setVisible(false); }, show);
}

Action removeSelf()
{
    return instant([](Node& node) { node.removeFromParent(); });
}

Action call(Callback callback)
{
    return instant([callback = std::move(callback)](Node&) {
        if (callback)
            callback();
    });
}

Action after(double seconds, Callback callback)
{
    return sequence({delay(seconds), call(std::move(callback))});
}

} // namespace engine::act
