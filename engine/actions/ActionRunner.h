/*
 * Keeps one run for each started action of a node. Several runs may share a tag, and stop() ends
 * all of them.
 */
#pragma once

#include "engine/actions/Action.h"

namespace engine {

// The actions that run on one node.
class ActionRunner {
public:
    void start(Action action, int tag);
    void stop(int tag);
    void stopAll();
    bool isRunning(int tag) const;
    int count() const { return static_cast<int>(runs.size()); }

    void advance(Node& node, double dt);

private:
    struct Run {
        Action action;
        // Empty until the next advance() calls `begin`, and again after each round.
        Action::Step step;
        int tag;
        double elapsed = 0;
        bool stopped = false;
    };

    static void advance(Run& run, Node& node, double dt);
    void sweep();

    std::vector<Ref<Run>> runs;
};

} // namespace engine
