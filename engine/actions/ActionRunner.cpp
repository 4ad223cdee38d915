/*
 * Takes each action of a node from its `begin` through its steps to its end, where it starts over,
 * goes on with its sequel or is dropped. Stopping marks a run before sweep() removes it, so a step
 * may stop any action, its own included.
 */
#include "engine/actions/ActionRunner.h"

#include <algorithm>

namespace engine {

// Sixty frames of a sixtieth must make a second, whatever the rounding.
constexpr double Tolerance = 1e-6;

void ActionRunner::start(Action action, int tag)
{
    runs.push_back(std::make_shared<Run>(Run{std::move(action), {}, tag}));
}

void ActionRunner::stop(int tag)
{
    for (const auto& run : runs)
        run->stopped = run->stopped || run->tag == tag;
    sweep();
}

void ActionRunner::stopAll()
{
    for (const auto& run : runs)
        run->stopped = true;
    sweep();
}

bool ActionRunner::isRunning(int tag) const
{
    return std::ranges::find(runs, tag, &Run::tag) != runs.end();
}

void ActionRunner::advance(Node& node, double dt)
{
    // The copy keeps every run alive while a step changes the list. Actions started meanwhile wait
    // for the next call.
    for (const auto& run : std::vector(runs))
        if (!run->stopped)
            advance(*run, node, dt);
    sweep();
}

void ActionRunner::advance(Run& run, Node& node, double dt)
{
    if (!run.step)
        run.step = run.action.begin(node);
    run.elapsed += dt;
    const double duration = run.action.duration;
    const bool over = run.elapsed + Tolerance >= duration;
    run.step(over ? 1 : run.elapsed / duration);
    if (!over)
        return;

    run.step = nullptr;
    // Time left over counts towards the next round or the sequel: a 0.5-second round ending at
    // 0.52 leaves 0.02.
    run.elapsed = duration > 0 ? std::fmod(std::max(run.elapsed - duration, 0.0), duration) : 0;
    if (run.action.endless)
        return;
    // This reference keeps the sequel alive while the assignment overwrites the action that held
    // it.
    if (const auto sequel = run.action.sequel)
        run.action = *sequel;
    else
        run.stopped = true;
}

void ActionRunner::sweep()
{
    std::erase_if(runs, [](const auto& run) { return run->stopped; });
}

} // namespace engine
