#pragma once

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

#include <vector>

namespace engine {

class Node;

// Offers each touch to the listening nodes, lowest priority number first and, among equals, newest first. Those that
// claim it hear the rest of it. Nodes register through Node::listenForTouches, and may come and go at any moment.
class TouchDispatcher {
public:
    void began(Point location);
    void moved(Point location);
    void ended(Point location);
    void cancelled();

    // Takes the current touch from `from`, which hears it cancelled, and offers it to `to` from its beginning.
    void handOver(Node& from, Node& to);

    // The nodes that a touch would be offered to now, in that order.
    std::vector<Ref<Node>> getListeners() const;

    void add(Node& node);
    void remove(Node& node);

private:
    void finish(void (Node::*handler)(const Touch&));
    bool isListening(const Node& node) const;

    std::vector<Node*> listeners;
    std::vector<Node*> claimants;
    Touch touch;
};

TouchDispatcher& touchDispatcher();

} // namespace engine
