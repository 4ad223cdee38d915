/*
 * Routes the touch of one finger through two lists of plain node pointers: the listeners, sorted
 * by priority, and the claimants, which accepted the current touch. began() fills the claimants,
 * moved() reports to them, and ended() and cancelled() empty them through finish(). Handlers may
 * add or remove nodes while a loop runs, so the loops walk a copy made of references and check the
 * live list again before calling a node.
 */
#include "engine/input/TouchDispatcher.h"

#include "engine/scene/Node.h"

#include <utility>

namespace engine {
namespace {

std::vector<Ref<Node>> held(const std::vector<Node*>& nodes)
{
    std::vector<Ref<Node>> references;
    for (Node* node : nodes)
        if (auto reference = refTo(node))
            references.push_back(std::move(reference));
    return references;
}

} // namespace

void TouchDispatcher::began(Point location)
{
    // A touch still under way is cancelled first, so its claimants don't hear the new one.
    cancelled();
    touch = {location, location, location};
    for (const auto& node : getListeners()) {
        if (!isListening(*node) || node->areTouchesSuspended() || !node->onTouchBegan(touch))
            continue;
        // The handler may have removed its own node. Claiming it now would leave a pointer that
        // remove() has already been past.
        if (isListening(*node))
            claimants.push_back(node.get());
        if (node->swallowsTouches())
            break;
    }
}

void TouchDispatcher::moved(Point location)
{
    touch.previous = std::exchange(touch.location, location);
    for (const auto& node : held(claimants))
        if (std::ranges::count(claimants, node.get()) > 0 && !node->areTouchesSuspended())
            node->onTouchMoved(touch);
}

void TouchDispatcher::ended(Point location)
{
    touch.previous = std::exchange(touch.location, location);
    finish(&Node::onTouchEnded);
}

void TouchDispatcher::cancelled()
{
    finish(&Node::onTouchCancelled);
}

void TouchDispatcher::finish(void (Node::*handler)(const Touch&))
{
    // Leaving the list before the handler runs lets a node hear the end once, even if its handler
    // leads back here.
    for (const auto& node : held(claimants))
        if (std::erase(claimants, node.get()) > 0)
            (*node.*(node->areTouchesSuspended() ? &Node::onTouchCancelled : handler))(touch);
}

void TouchDispatcher::handOver(Node& from, Node& to)
{
    std::erase(claimants, &from);
    from.onTouchCancelled(touch);
    // The new owner sees a touch that begins at the original start, then one move that brings it
    // up to the present.
    const Touch fresh{touch.start, touch.start, touch.start};
    if (std::ranges::count(claimants, &to) == 0 && isListening(to) && to.onTouchBegan(fresh)) {
        claimants.push_back(&to);
        to.onTouchMoved(touch);
    }
}

std::vector<Ref<Node>> TouchDispatcher::getListeners() const
{
    return held(listeners);
}

void TouchDispatcher::add(Node& node)
{
    // Erasing first keeps a node from being listed twice when it registers again.
    std::erase(listeners, &node);
    listeners.insert(std::ranges::lower_bound(listeners, node.getTouchPriority(), {}, &Node::getTouchPriority), &node);
}

void TouchDispatcher::remove(Node& node)
{
    std::erase(listeners, &node);
    std::erase(claimants, &node);
}

bool TouchDispatcher::isListening(const Node& node) const
{
    return std::ranges::count(listeners, &node) > 0;
}

TouchDispatcher& touchDispatcher()
{
    return singleton<TouchDispatcher>();
}

} // namespace engine
