#pragma once

#include "engine/actions/ActionRunner.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"
#include "engine/runtime/Object.h"

#include <optional>

namespace engine {

class DrawList;

// What a node hands down to its children while the scene is drawn.
struct DrawState {
    Transform transform;
    Color tint;
};

// An element of the scene: a rectangle of some size, placed in its parent by its anchor point, with children of its
// own. Its timers, actions and touch handler work only while it is on the running scene, visible or not.
class Node : public Object {
public:
    static constexpr int NoTag = -1;

    static Ref<Node> create() { return std::make_shared<Node>(); }
    ~Node() override;

    // Placement

    Point getPosition() const { return nodePosition; }
    virtual void setPosition(Point position);
    float getX() const { return nodePosition.x; }
    float getY() const { return nodePosition.y; }
    void setX(float x) { setPosition({x, nodePosition.y}); }
    void setY(float y) { setPosition({nodePosition.x, y}); }
    void moveBy(Point offset) { setPosition(nodePosition + offset); }

    Point getAnchor() const { return nodeAnchor; }
    void setAnchor(Point anchor);
    // When set, the position is that of the lower-left corner; scaling and turning still go by the anchor.
    void setIgnoresAnchor(bool ignores);
    // Sets both at once.
    void place(Point position, Point anchor);

    Size getContentSize() const { return nodeSize; }
    virtual void setContentSize(Size size);
    // The content size, unscaled.
    float width() const { return nodeSize.width; }
    float height() const { return nodeSize.height; }
    // The middle of the node in its own coordinates: where a centred child goes.
    Point middle() const { return nodeSize.centre(); }

    float getScale() const { return nodeScale.x; }
    float getScaleX() const { return nodeScale.x; }
    float getScaleY() const { return nodeScale.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scale) { setScale(scale, nodeScale.y); }
    void setScaleY(float scale) { setScale(nodeScale.x, scale); }
    // Scales the node down, if it is wider than that.
    void shrinkToWidth(float maxWidth);

    // Degrees, clockwise.
    float getRotation() const { return nodeRotation; }
    void setRotation(float degrees);
    void setSkewX(float degrees);

    // The node's rectangle in its parent's coordinates, and the middles of that rectangle's sides.
    Rect getBoundingBox() const;
    Point left() const { return getBoundingBox().at(Anchor::Left); }
    Point right() const { return getBoundingBox().at(Anchor::Right); }
    Point top() const { return getBoundingBox().at(Anchor::Top); }
    Point bottom() const { return getBoundingBox().at(Anchor::Bottom); }

    const Transform& getTransform() const;
    Transform getWorldTransform() const;
    Point convertToWorld(Point local) const { return getWorldTransform().apply(local); }
    Point convertToLocal(Point world) const { return getWorldTransform().inverse().apply(world); }
    // Where the node's position lies in the world.
    Point getWorldPosition() const;
    Rect getWorldBox() const;
    bool containsWorldPoint(Point world) const;

    // Looks

    bool isVisible() const { return nodeVisible; }
    virtual void setVisible(bool visible) { nodeVisible = visible; }
    // On the running scene and visible, with all of its ancestors.
    bool isShowing() const;

    Color getColor() const { return nodeColor.withAlpha(255); }
    virtual void setColor(Color color) { nodeColor = color.withAlpha(nodeColor.a); }
    int getOpacity() const { return nodeColor.a; }
    virtual void setOpacity(int opacity);
    // Lets the node's colour and opacity reach everything below it. Menus and their items do so from the start.
    void setTintsChildren(bool tints) { tintsChildren = tints; }

    // Cuts the node and its children off at its own rectangle.
    void setClipsToBounds(bool clips) { clipsToBounds = clips; }
    // The world rectangle that drawing is cut to, if any. It is combined with those of the ancestors.
    virtual std::optional<Rect> getClipRect() const;
    // Whether the node or an ancestor cuts that place off.
    bool isClippedAt(Point world) const;

    // The tree

    // Adds a child, taking it from its former parent, and answers it. Without `z` it keeps its order, at first 0.
    template <class T>
    Ref<T> add(Ref<T> child, std::optional<int> z = {})
    {
        if (child)
            addChild(child, z.value_or(child->getZOrder()));
        return child;
    }

    template <class T>
    Ref<T> add(Ref<T> child, Point position, std::optional<int> z = {})
    {
        if (add(child, z))
            child->setPosition(position);
        return child;
    }

    template <class T>
    Ref<T> add(Ref<T> child, Point position, Point anchor, std::optional<int> z = {})
    {
        if (add(child, z))
            child->place(position, anchor);
        return child;
    }

    // Clean-up stops the actions and timers of the node and of everything below it. A removed node lives at least
    // until the frame ends.
    enum class Cleanup : bool { No, Yes };
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);
    // Removes every child that has the tag.
    void removeChildByTag(int tag);

    Node* getParent() const { return parentNode; }
    // In drawing order.
    const std::vector<Ref<Node>>& getChildren() const { return childNodes; }
    Ref<Node> getChildByTag(int tag) const;
    // True for the node itself too.
    bool isInside(const Node& ancestor) const;

    // The nearest ancestor that is a T.
    template <class T>
    T* findAncestor() const
    {
        for (Node* ancestor = parentNode; ancestor; ancestor = ancestor->parentNode)
            if (auto* match = dynamic_cast<T*>(ancestor))
                return match;
        return nullptr;
    }

    // Calls `visitor` on the node and everything below it, parents first. The tree may change meanwhile.
    void forEachInTree(const std::function<void(Node&)>& visitor);

    // Children are drawn by ascending order, equals as they arrived; negative ones behind their parent.
    int getZOrder() const { return nodeZ; }
    // Counts as a new arrival, even when the order stays the same.
    void setZOrder(int z);

    int getTag() const { return nodeTag; }
    void setTag(int tag) { nodeTag = tag; }
    // A free text for the node's user, such as the id it is registered under.
    const std::string& getUserText() const { return userText; }
    void setUserText(std::string text) { userText = std::move(text); }

    bool isRunning() const { return onScene; }

    // Actions

    void runAction(Action action, int tag = NoTag);
    void stopActionByTag(int tag) { actionRunner.stop(tag); }
    void stopAllActions() { actionRunner.stopAll(); }
    bool hasAction(int tag) const { return actionRunner.isRunning(tag); }
    int countActions() const { return actionRunner.count(); }
    // Leaves the actions running.
    void unscheduleAll() override;

    // Input

    // Makes the node a touch handler, whenever it is on the scene; the lower the priority, the earlier it is asked.
    // Calling it again changes the priority.
    void listenForTouches(int priority, Swallow swallow = Swallow::Yes);
    void stopListeningForTouches();
    bool isListeningForTouches() const { return listening; }
    int getTouchPriority() const { return listenPriority; }
    bool swallowsTouches() const { return listenSwallow == Swallow::Yes; }
    // Changes the priority without starting or stopping to listen.
    void setTouchPriority(int priority);
    // While set, neither the node nor anything below it is offered a touch, and one that they hold ends as cancelled.
    void setTouchesSuspended(bool suspended) { touchesSuspended = suspended; }
    bool areTouchesSuspended() const;

    // Answer true to claim the touch and hear the rest of it.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    // Every node of the running scene hears the back key.
    virtual void onBackKey() {}

    // Walks the node and its children into the list.
    virtual void visit(DrawList& list, const DrawState& parent);

protected:
    // Every add() comes through here. An override calls its base.
    virtual void addChild(const Ref<Node>& child, int z);
    // The node has joined the running scene (its children follow), or is leaving it (its children have left).
    virtual void onEnter() {}
    virtual void onExit() {}
    // Runs before the node is drawn; children may be added and removed here.
    virtual void willDraw() {}
    // Draws the node's own content. `state` holds its world transform and its final colour.
    virtual void draw(DrawList&, const DrawState& /*state*/) {}

    bool isTicking() const override { return onScene && Object::isTicking(); }

private:
    friend class Director;

    void enter();
    void leave();
    void cleanUp();
    void insertChild(Ref<Node> child);
    void scheduleActions();
    void advanceActions(float dt);

    Point nodePosition;
    Point nodeAnchor;
    Point nodeScale{1, 1};
    Size nodeSize;
    float nodeRotation = 0;
    float nodeSkewX = 0;
    mutable std::optional<Transform> cachedTransform;
    Color nodeColor;
    int nodeZ = 0;
    int nodeTag = NoTag;
    int listenPriority = 0;
    Swallow listenSwallow = Swallow::Yes;
    bool listening = false;
    bool touchesSuspended = false;
    bool ignoresAnchor = false;
    bool nodeVisible = true;
    bool tintsChildren = false;
    bool clipsToBounds = false;
    bool onScene = false;
    Node* parentNode = nullptr;
    std::vector<Ref<Node>> childNodes;
    std::string userText;
    ActionRunner actionRunner;
};

} // namespace engine
