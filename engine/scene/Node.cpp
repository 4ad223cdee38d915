/*
 * Keeps a tree of nodes in step with the running scene: on joining, a parent's onEnter() runs
 * before its children's, and on leaving, its onExit() runs after theirs. Placement setters drop a
 * cached local transform, which is rebuilt when next asked for, while world values are multiplied
 * up the chain of parents at every call. Parents own their children; the pointer back is a plain
 * one. Hooks may change the tree midway, so enter() and leave() walk a copy of the child list and
 * check that a child still belongs here.
 */
#include "engine/scene/Node.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Director.h"

namespace engine {

Node::~Node()
{
    if (listening && onScene)
        touchDispatcher().remove(*this);
    // Somebody else may still hold a child, whose plain parent pointer would otherwise dangle.
    for (const auto& child : childNodes)
        child->parentNode = nullptr;
}

void Node::setPosition(Point position)
{
    nodePosition = position;
    cachedTransform.reset();
}

void Node::setAnchor(Point anchor)
{
    nodeAnchor = anchor;
    cachedTransform.reset();
}

void Node::setIgnoresAnchor(bool ignores)
{
    ignoresAnchor = ignores;
    cachedTransform.reset();
}

void Node::place(Point position, Point anchor)
{
    setAnchor(anchor);
    setPosition(position);
}

void Node::setContentSize(Size size)
{
    nodeSize = size;
    cachedTransform.reset();
}

void Node::setScale(float scaleX, float scaleY)
{
    nodeScale = {scaleX, scaleY};
    cachedTransform.reset();
}

void Node::shrinkToWidth(float maxWidth)
{
    const float shown = width() * std::abs(nodeScale.x);
    // One factor for both axes keeps the proportions: a width of 200 at scale 1 with a limit of
    // 150 gives 0.75. The second test avoids dividing by 0 when the limit is negative.
    if (shown > maxWidth && shown > 0)
        setScale(nodeScale.x * maxWidth / shown, nodeScale.y * maxWidth / shown);
}

void Node::setRotation(float degrees)
{
    nodeRotation = degrees;
    cachedTransform.reset();
}

void Node::setSkewX(float degrees)
{
    nodeSkewX = degrees;
    cachedTransform.reset();
}

Rect Node::getBoundingBox() const
{
    return getTransform().apply(Rect{{}, nodeSize});
}

const Transform& Node::getTransform() const
{
    if (!cachedTransform) {
        const Point pivot = nodeSize.at(nodeAnchor);
        const float skew = nodeSkewX == 0 ? 0 : std::tan(radians(nodeSkewX));
        // Moves the pivot to the origin after skewing, so that turning and scaling leave it in
        // place. A 100 by 50 node with a centred anchor has its pivot at (50, 25); at position
        // (200, 100) its lower-left corner lands on (150, 75), or on (200, 100) itself when the
        // anchor is ignored.
        const Transform aboutPivot{1, 0, skew, 1, -pivot.x - skew * pivot.y, -pivot.y};
        const Point at = ignoresAnchor ? nodePosition + pivot : nodePosition;
        cachedTransform = Transform::place(at, nodeRotation, nodeScale.x, nodeScale.y) * aboutPivot;
    }
    return *cachedTransform;
}

Transform Node::getWorldTransform() const
{
    return parentNode ? parentNode->getWorldTransform() * getTransform() : getTransform();
}

Point Node::getWorldPosition() const
{
    // The position is given in the parent's coordinates, so the parent converts it and this node's
    // own scale and rotation play no part.
    return parentNode ? parentNode->convertToWorld(nodePosition) : nodePosition;
}

Rect Node::getWorldBox() const
{
    return getWorldTransform().apply(Rect{{}, nodeSize});
}

bool Node::containsWorldPoint(Point world) const
{
    return Rect{{}, nodeSize}.contains(convertToLocal(world));
}

bool Node::isShowing() const
{
    return onScene && nodeVisible && (!parentNode || parentNode->isShowing());
}

void Node::setOpacity(int opacity)
{
    // Clamped before the cast, as 300 would otherwise wrap round to 44.
    nodeColor.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

std::optional<Rect> Node::getClipRect() const
{
    return clipsToBounds ? std::optional(getWorldBox()) : std::nullopt;
}

bool Node::isClippedAt(Point world) const
{
    const auto clip = getClipRect();
    return (clip && !clip->contains(world)) || (parentNode && parentNode->isClippedAt(world));
}

void Node::addChild(const Ref<Node>& child, int z)
{
    // Without clean-up, so that actions and timers survive a move between parents. The order is
    // set before insertChild(), which sorts by it.
    child->removeFromParent(Cleanup::No);
    child->parentNode = this;
    child->nodeZ = z;
    insertChild(child);
    if (onScene)
        child->enter();
}

void Node::insertChild(Ref<Node> child)
{
    // The upper bound lies behind equals: a new 0 among 0, 0, 1 becomes the third. The list must
    // stay sorted for this search and for visit().
    const auto place = std::ranges::upper_bound(childNodes, child->nodeZ, {}, &Node::nodeZ);
    childNodes.insert(place, std::move(child));
}

void Node::removeFromParent(Cleanup cleanup)
{
    if (!parentNode)
        return;
    const Ref<Node> self = refTo(this);
    // The parent may hold the last other reference; visit() may also be inside this node just now,
    // so it has to outlast the frame.
    director().keepUntilFrameEnds(self);
    const Node* const former = parentNode;
    leave();
    // A hook has removed or moved the node already.
    if (parentNode != former)
        return;
    if (cleanup == Cleanup::Yes)
        cleanUp();
    std::erase(parentNode->childNodes, self);
    parentNode = nullptr;
}

void Node::removeAllChildren(Cleanup cleanup)
{
    for (const auto& child : std::vector(childNodes))
        if (child->parentNode == this)
            child->removeFromParent(cleanup);
}

void Node::removeChildByTag(int tag)
{
    while (const auto child = getChildByTag(tag))
        child->removeFromParent();
}

Ref<Node> Node::getChildByTag(int tag) const
{
    const auto child = std::ranges::find(childNodes, tag, &Node::nodeTag);
    return child == childNodes.end() ? nullptr : *child;
}

bool Node::isInside(const Node& ancestor) const
{
    return this == &ancestor || (parentNode && parentNode->isInside(ancestor));
}

void Node::forEachInTree(const std::function<void(Node&)>& visitor)
{
    visitor(*this);
    for (const auto& child : std::vector(childNodes))
        child->forEachInTree(visitor);
}

void Node::setZOrder(int z)
{
    nodeZ = z;
    if (!parentNode)
        return;
    Ref<Node> self = refTo(this);
    std::erase(parentNode->childNodes, self);
    parentNode->insertChild(std::move(self));
}

void Node::enter()
{
    // A child added by onEnter() has entered through addChild() already, and the loop below then
    // stops here for it.
    if (onScene)
        return;
    onScene = true;
    if (listening)
        touchDispatcher().add(*this);
    onEnter();
    // onScene is tested again for every child because a hook may have taken this node off the
    // scene.
    for (const auto& child : std::vector(childNodes))
        if (onScene && child->parentNode == this)
            child->enter();
}

void Node::leave()
{
    if (!onScene)
        return;
    onScene = false;
    if (listening)
        touchDispatcher().remove(*this);
    for (const auto& child : std::vector(childNodes))
        if (child->parentNode == this)
            child->leave();
    onExit();
}

void Node::cleanUp()
{
    // Actions go first, since unscheduleAll() starts their timer again if any are left.
    stopAllActions();
    unscheduleAll();
    for (const auto& child : childNodes)
        child->cleanUp();
}

void Node::runAction(Action action, int tag)
{
    actionRunner.start(std::move(action), tag);
    scheduleActions();
}

void Node::unscheduleAll()
{
    // Actions are driven by a timer of this same node, which the base call stops too, so it is
    // started anew while actions remain.
    Object::unscheduleAll();
    if (actionRunner.count() > 0)
        scheduleActions();
}

void Node::scheduleActions()
{
    const auto advance = [this](float dt) { advanceActions(dt); };
    startTimer(&Node::advanceActions, {}, advance, Scheduler::Phase::Actions);
}

void Node::advanceActions(float dt)
{
    actionRunner.advance(*this, dt);
    if (actionRunner.count() == 0)
        unschedule(&Node::advanceActions);
}

void Node::listenForTouches(int priority, Swallow swallow)
{
    // Stored ahead of the early return, so that a repeated call can change swallowing alone
    // without registering again.
    listenSwallow = swallow;
    if (listening && priority == listenPriority)
        return;
    listening = true;
    setTouchPriority(priority);
}

void Node::stopListeningForTouches()
{
    listening = false;
    touchDispatcher().remove(*this);
}

void Node::setTouchPriority(int priority)
{
    listenPriority = priority;
    // Off the scene the priority is merely remembered; enter() registers the node with it later.
    if (listening && onScene)
        touchDispatcher().add(*this);
}

bool Node::areTouchesSuspended() const
{
    return touchesSuspended || (parentNode && parentNode->areTouchesSuspended());
}

void Node::visit(DrawList& list, const DrawState& parent)
{
    if (!nodeVisible)
        return;
    willDraw();
    const DrawState own{parent.transform * getTransform(), parent.tint * nodeColor};
    // Without tintsChildren the children get the tint this node was given, not its own, so a
    // half-transparent node can have opaque children.
    const DrawState handedDown{own.transform, tintsChildren ? own.tint : parent.tint};
    const auto clip = getClipRect();
    if (clip)
        list.pushClip(*clip);

    // By index, as a child's willDraw() may change the list. A removed node lives on until the frame ends.
    std::size_t i = 0;
    // The list is sorted, so the negative orders come first; the second loop goes on from the same
    // index with those drawn in front.
    for (; i < childNodes.size() && childNodes[i]->nodeZ < 0; ++i)
        childNodes[i]->visit(list, handedDown);
    draw(list, own);
    for (; i < childNodes.size(); ++i)
        childNodes[i]->visit(list, handedDown);

    if (clip)
        list.popClip();
}

} // namespace engine
