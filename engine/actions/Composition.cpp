/*
 * Combines actions into new ones that are again driven by a single fraction. inTurn() plays
 * sequences and repeats by turning the fraction back into seconds, spawn() steps its members side
 * by side, and eased() bends the fraction before passing it on. Progress lives in the step and not
 * in the action, so one recipe can run several times at once.
 */
#include "engine/actions/Action.h"

#include <algorithm>

// The actions that are made of other actions.
namespace engine::act {
namespace {

using Step = Action::Step;
using Actions = Ref<const std::vector<Action>>;

// Plays `count` actions one after the other, going round the list as often as it takes.
Step inTurn(Node& node, Actions actions, int count, double total)
{
    return [=, &node, index = 0, startsAt = 0.0, step = Step()](double t) mutable {
        const double now = t * total;
        // A long frame may finish several actions: with two of one second each, a jump to 1.5
        // seconds completes the first and steps the second at 0.5. Finished actions are not
        // revisited, even if the fraction falls back.
        for (; index < count; ++index) {
            const Action& action = (*actions)[index % actions->size()];
            // Begun only when its turn comes, so that it starts from where the previous action
            // left the node.
            if (!step)
                step = action.begin(node);
            // At t = 1 everything left is completed, even if rounding puts `now` just short of the
            // summed durations.
            if (t < 1 && now < startsAt + action.duration) {
                if (action.duration > 0)
                    step((now - startsAt) / action.duration);
                return;
            }
            step(1);
            step = nullptr;
            startsAt += action.duration;
        }
    };
}

std::vector<Action> eachReversed(std::vector<Action> actions)
{
    std::ranges::transform(actions, actions.begin(), reverse);
    std::ranges::reverse(actions);
    return actions;
}

Action eased(Action action, std::function<double(double)> curve)
{
    Action result = action;
    result.begin = [begin = action.begin, curve](Node& node) -> Step {
        // The end is passed on as exactly 1, since the curve's own result may be rounded and
        // inTurn() completes its list only at 1.
        return [step = begin(node), curve](double t) { step(t >= 1 ? 1 : curve(t)); };
    };
    result.reversed = [action, curve] {
        // Mirrors the curve so that the way back retraces the way out. For t squared, the way out
        // has covered 0.5625 at t = 0.75; the way back has undone 0.4375 at t = 0.25, which leaves
        // the same 0.5625.
        return eased(reverse(action), [curve](double t) { return 1 - curve(1 - t); });
    };
    return result;
}

double bounce(double t)
{
    // 7.5625 is 2.75 squared, so the first arc reaches 1 at t = 1 / 2.75. The later arcs dip to
    // 0.75, 0.9375 and 0.984375, and each climbs back to 1.
    const auto arc = [t](double middle, double floor) { return 7.5625 * std::pow(t - middle / 2.75, 2) + floor; };
    if (t < 1 / 2.75)
        return arc(0, 0);
    if (t < 2 / 2.75)
        return arc(1.5, 0.75);
    return t < 2.5 / 2.75 ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

} // namespace

Action sequence(std::vector<Action> actions)
{
    Action result;
    // An endless action has no end to add to the total, so it is split off as the sequel, which
    // the runner takes up once the finite part is over.
    if (!actions.empty() && actions.back().endless) {
        result.sequel = std::make_shared<Action>(std::move(actions.back()));
        actions.pop_back();
    } else if (!actions.empty()) {
        result.sequel = actions.back().sequel;
    }
    for (const Action& action : actions)
        result.duration += action.duration;
    const Actions shared = std::make_shared<std::vector<Action>>(std::move(actions));
    result.begin = [shared, total = result.duration](Node& node) {
        return inTurn(node, shared, static_cast<int>(shared->size()), total);
    };
    result.reversed = [shared] { return sequence(eachReversed(*shared)); };
    return result;
}

Action spawn(std::vector<Action> actions)
{
    Action result;
    // Captured before the padding below, so the reversed members also start together and the
    // shorter ones wait at the end.
    result.reversed = [actions] { return spawn(eachReversed(actions)); };
    for (const Action& action : actions)
        result.duration = std::max(result.duration, action.duration);
    // Padding gives all members one length: a 1-second action beside a 2-second one gets a
    // 1-second delay and is complete at the shared fraction 0.5.
    for (Action& action : actions)
        action = sequence({action, delay(result.duration - action.duration)});
    result.begin = [actions = std::move(actions)](Node& node) -> Step {
        std::vector<Step> steps;
        for (const Action& action : actions)
            steps.push_back(action.begin(node));
        return [steps = std::move(steps)](double t) {
            for (const Step& step : steps)
                step(t);
        };
    };
    return result;
}

Action repeat(Action action, int times)
{
    const double total = action.duration * std::max(times, 0);
    // One stored action is enough, because inTurn() wraps its index. Each round begins afresh, so
    // a moveBy of 10 repeated three times travels 30.
    const Actions shared = std::make_shared<std::vector<Action>>(1, std::move(action));
    return {total, [=](Node& node) { return inTurn(node, shared, times, total); },
            [=] { return repeat(reverse(shared->front()), times); }};
}

Action forever(Action action)
{
    action.endless = true;
    return action;
}

Action reverse(const Action& action)
{
    return action.reversed ? action.reversed() : action;
}

Action easeIn(Action action, float rate)
{
    return eased(std::move(action), [rate](double t) { return std::pow(t, rate); });
}

Action easeOut(Action action, float rate)
{
    return eased(std::move(action), [rate](double t) { return std::pow(t, 1 / rate); });
}

Action easeInOut(Action action, float rate)
{
    // The two halves mirror each other and meet at 0.5. With rate 2, t = 0.25 gives 0.125 and t =
    // 0.75 gives 0.875.
    return eased(std::move(action),
                 [rate](double t) { return t < 0.5 ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}

Action bounceOut(Action action)
{
    return eased(std::move(action), bounce);
}

} // namespace engine::act
