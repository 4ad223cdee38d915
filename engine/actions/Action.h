#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {

class Node;

// A recipe for changing a node over time, made by the functions in `act` and started with Node::runAction. It holds no
// state of its own, so one action can run on many nodes, or many times.
struct Action {
    // Puts the node where it belongs at a fraction of the duration, from 0 to 1.
    using Step = std::function<void(double)>;

    double duration = 0;
    // Notes where the node starts from.
    std::function<Step(Node&)> begin;
    // Set on the actions that can be played backwards.
    std::function<Action()> reversed;
    // Starts over at every end. Only for the outermost action, or the last of a sequence.
    bool endless = false;
    // What an action that is not endless itself goes on with, for a sequence that ends in an endless one.
    Ref<const Action> sequel;
};

// Durations are in seconds, angles in degrees clockwise, opacities from 0 to 255.
namespace act {

Action moveTo(double duration, Point position);
Action moveBy(double duration, Point offset);
Action jumpTo(double duration, Point position, float height, int jumps);
Action scaleTo(double duration, float scale);
Action scaleTo(double duration, float scaleX, float scaleY);
// Takes the shorter way round.
Action rotateTo(double duration, float angle);
Action rotateBy(double duration, float angle);
// Turns the node about its upright axis like a card: at 0 degrees it faces the viewer, at 90 it is edge-on.
Action flip(double duration, float fromAngle, float toAngle);
Action fadeIn(double duration);
Action fadeOut(double duration);
Action fadeTo(double duration, int opacity);
Action tintTo(double duration, Color color);
Action blink(double duration, int times);
// Shows the pictures on a sprite one after the other, and keeps the last.
Action animate(std::vector<std::string> pictures, double secondsEach);
// Hands `apply` the numbers from `from` to `to`.
Action tween(double duration, double from, double to, std::function<void(double)> apply);
Action delay(double duration);

Action show();
Action hide();
Action removeSelf();
// The call may stop its own action or remove its node; the instant actions right behind it still happen. It may
// capture the node that runs it; anything that can go first belongs in a weakCall.
Action call(Callback callback);

Action sequence(std::vector<Action> actions);
// Runs the actions side by side.
Action spawn(std::vector<Action> actions);
Action repeat(Action action, int times);
Action forever(Action action);
// For moveBy, rotateBy, fadeIn, fadeOut, show, hide and what is put together from them; others stay as they are.
Action reverse(const Action& action);

Action easeIn(Action action, float rate);
Action easeOut(Action action, float rate);
Action easeInOut(Action action, float rate);
Action bounceOut(Action action);

// Shorthands: act::call(this, &Popup::remove), act::after(0.3, weakCall(...)).
template <class T, class Operation>
Action call(T* target, Operation operation)
{
    return call(weakCall(target, std::move(operation)));
}

Action after(double seconds, Callback callback);

} // namespace act
} // namespace engine
