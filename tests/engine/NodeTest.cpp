/*
 * Exercises the node tree: coordinates, drawing order, enter and exit hooks, lifetime, parallax
 * and particles. Probe turns the virtual hooks into callbacks that a test can replace, and probe
 * makes one that notes its name whenever it is drawn. Several tests change the tree from inside
 * such a callback, at the moment when the engine is walking it.
 */
#include "EngineTest.h"

namespace engine {
namespace {

struct Probe : Node {
    void onEnter() override { entered(); }
    void onExit() override { left(); }
    void willDraw() override { beforeDraw(); }
    void draw(DrawList&, const DrawState&) override { drawn(); }

    // The defaults do nothing but are not empty, since calling an empty std::function would throw.
    Callback entered = [] {}, left = [] {}, beforeDraw = [] {}, drawn = [] {};
};

class NodeTest : public EngineTest {
protected:
    Ref<Probe> probe(const std::string& name)
    {
        auto node = std::make_shared<Probe>();
        node->drawn = note(name);
        return node;
    }

    // Draws one frame and clears the trace, so each call reports that frame alone.
    std::string drawingOrder()
    {
        director().draw();
        return noted();
    }
};

TEST_F(NodeTest, PointsConvertThroughAnchorScaleRotationAndSkew)
{
    const struct {
        std::function<void(Node&)> change;
        Point topRight;
    } cases[] = {
        {[](Node&) {}, {70, 60}},
        {[](Node& node) { node.setAnchor(Anchor::Centre); }, {60, 55}},
        {[](Node& node) { node.setRotation(90); }, {60, 30}},
        {[](Node& node) { node.setScale(-1, 2); }, {30, 70}},
        {[](Node& node) { node.setSkewX(45); }, {80, 60}},
        {[](Node& node) {
             node.setIgnoresAnchor(true);
             node.setAnchor(Anchor::Centre);
             node.setScale(2);
         },
         {80, 65}},
    };
    for (const auto& [change, topRight] : cases) {
        // The node's position lies at (40, 0) + (10, 50) = (50, 50) in the world. Turning the
        // corner (20, 10) by 90 degrees clockwise gives (10, -20), hence (60, 30). In the last
        // case the position marks the lower left corner but scaling is about the centre (60, 55),
        // so the corner lands at (80, 65).
        const auto node = scene->add(Node::create(), {40, 0})->add(Node::create(), {10, 50});
        node->setContentSize({20, 10});
        change(*node);
        EXPECT_LT((node->convertToWorld({20, 10}) - topRight).length(), 1e-3) << &change - &cases[0].change;
        EXPECT_TRUE(node->containsWorldPoint(node->convertToWorld({19, 9})));
        EXPECT_FALSE(node->containsWorldPoint(node->convertToWorld({21, 9})));
        // A width of zero cannot be converted back, so not even the node's own position counts as
        // inside.
        node->setScaleX(0);
        EXPECT_FALSE(node->containsWorldPoint(node->getWorldPosition()));
    }
}

TEST_F(NodeTest, ChildrenAreDrawnByOrderThenArrival)
{
    const auto parent = scene->add(probe("parent"));
    parent->add(probe("front"), 1);
    const auto first = parent->add(probe("first"));
    const auto second = parent->add(probe("second"));
    parent->add(probe("behind"), -1);
    EXPECT_EQ(drawingOrder(), "behind parent first second front");
    // Setting the order it already has still counts as a new arrival and moves the node behind
    // second in the sequence.
    first->setZOrder(0);
    EXPECT_EQ(drawingOrder(), "behind parent second first front");

    // Children change after drawing has begun, and this same frame must already show the result.
    parent->beforeDraw = [&] {
        first->removeFromParent();
        second->add(probe("new"));
    };
    EXPECT_EQ(drawingOrder(), "behind parent second new front");
    parent->setVisible(false);
    EXPECT_EQ(drawingOrder(), "");
}

TEST_F(NodeTest, HooksRunOnceEvenWhenTheyChangeTheTree)
{
    const auto parent = probe("parent"), doomed = probe("doomed"), added = probe("added");
    parent->add(doomed);
    doomed->entered = note("doomed");
    added->entered = note("enter");
    added->left = [&] {
        note("exit")();
        added->removeFromParent();
    };
    // Runs while the parent enters the scene. The removed child must not enter any more, and the
    // added one must enter once, not again when the walk reaches it.
    parent->entered = [&] {
        doomed->removeFromParent();
        parent->add(added);
    };
    scene->add(parent);
    parent->removeFromParent();
    EXPECT_EQ(noted(), "enter exit");
    EXPECT_TRUE(parent->getChildren().empty());
}

TEST_F(NodeTest, AMovedNodeKeepsItsActionsAndARemovedOneLivesUntilTheFrameEnds)
{
    const auto home = scene->add(Node::create());
    // Held weakly, so that the test itself does not keep the node alive.
    const Weak<Node> node = scene->add(Node::create());
    const auto child = node.lock()->add(Node::create());
    child->runAction(act::delay(9));
    home->add(node.lock());
    // Only home is left, because adding the node there took it away from the scene.
    EXPECT_EQ(scene->getChildren().size(), 1U);
    EXPECT_EQ(child->countActions(), 1);

    home->removeAllChildren();
    // Removal stops the actions of the whole subtree at once, although the removed node itself
    // lives on until the frame ends.
    EXPECT_EQ(child->countActions(), 0);
    EXPECT_FALSE(node.expired());
    wait();
    EXPECT_TRUE(node.expired());
    // The test still holds the child, whose link to the destroyed parent must have been cleared.
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST_F(NodeTest, AParallaxLayerFollowsAShareOfTheScrolling)
{
    const auto street = scene->add(Node::create(), {-100, 0});
    const auto hills = Node::create();
    street->add(ParallaxNode::create())->addLayer(hills, 0, {0.25, 1}, {5, 7});
    director().draw();
    // A quarter of the street's -100, plus the offset of 5, gives -20.
    EXPECT_EQ(hills->getWorldPosition(), (Point{-20, 7}));
}

TEST_F(NodeTest, ParticlesAreEmittedForTheirDurationAndAgainAfterARestart)
{
    Image::filled(2, 2, Color::White).savePng(folder / "dot.png");
    replaceFile(folder / "puff.plist",
                writePropertyList(Value::dictionary(
                    {{"texture", "dot.png"}, {"maxParticles", 10}, {"duration", 1}, {"life", 2}, {"startSize", 4}})));
    const auto puff = scene->add(ParticleSystem::create("puff.plist"), {50, 50});
    for (int round = 0; round < 2; ++round) {
        wait(0.55);
        // Ten particles in one second make 5 after 0.55 s, with four vertices each.
        EXPECT_EQ(director().draw().getVertices().size(), 5U * 4);
        wait(3);
        // The last particle appears by 1 s and lives for 2, so none is left at 3.55 s.
        EXPECT_EQ(puff->getParticleCount(), 0);
        puff->restart();
    }
}

} // namespace
} // namespace engine
