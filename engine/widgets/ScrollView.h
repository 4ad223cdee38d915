#pragma once

#include "engine/scene/Layer.h"

namespace engine {

enum class Direction { Horizontal, Vertical };

// A window onto a larger content node, which the finger drags and flings. It is placed by its lower-left corner, and
// its own content size is that of the window. What is added to it goes into the content, anchored at its lower left.
//
// The offset is the content's position, so it runs from 0 down to (view size - scroll size). Content smaller than the
// view rests at the left, or at the top. The view does not swallow the touches it claims.
class ScrollView : public Layer {
public:
    static Ref<ScrollView> create(Size viewSize, Direction direction, int touchPriority = 0);
    void init(Size viewSize, Direction direction, int touchPriority);

    const Ref<Node>& getContainer() const { return scrollContainer; }
    Direction getDirection() const { return scrollDirection; }
    Size getScrollSize() const { return scrollContainer->getContentSize(); }
    void setScrollSize(Size size) { scrollContainer->setContentSize(size); }

    Point getOffset() const { return scrollContainer->getPosition(); }
    Point getMinOffset() const;
    Point getMaxOffset() const;
    // Goes there at once, and stays even when that is out of bounds (unless bouncing is off).
    void setOffset(Point offset);
    // Glides there, in place of any move under way.
    void animateOffset(Point offset, double duration = 0.15);

    void setTouchEnabled(bool enabled);
    // Whether the content can be pulled past its ends, to spring back. It can at first.
    void setBounces(bool enabled) { bounces = enabled; }
    // Whether the current touch has become a drag.
    bool isDragging() const { return dragging; }
    // Whether the touch has gone far enough along the view's direction to be a drag.
    bool isDrag(const Touch& touch) const;

    // The finger began to drag; the offset changed, for whatever reason; the finger let go after a drag.
    Callback onScrollStarted;
    Callback onScrolled;
    Callback onScrollEnded;

    // An owner that has switched the view's touches off may call these itself.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

protected:
    void addChild(const Ref<Node>& child, int z) override;
    void onExit() override;
    virtual void didScroll() {}

private:
    struct Glide {
        Point from;
        Point to;
        double duration;
        double elapsed;
    };

    float along(Point point) const { return scrollDirection == Direction::Horizontal ? point.x : point.y; }
    Point offsetAlong(float position) const;
    Point bounded(Point offset) const;
    void moveContent(Point offset);
    void stopMoving();
    void advanceGlide(float dt);
    void trackSpeed(float dt);
    void coast(float dt);

    Ref<Node> scrollContainer;
    Direction scrollDirection = Direction::Vertical;
    bool bounces = true;
    bool touching = false;
    bool dragging = false;
    bool caughtFling = false;
    std::optional<Glide> glide;
    // Points a second, and the drag since that was last measured.
    float speed = 0;
    float unmeasured = 0;
};

} // namespace engine
