/*
 * Runs actions on a node of a live scene and checks what they leave behind after known amounts of
 * time. Some tests hand exact steps to the director, others use wait, which advances in frames of
 * a sixtieth of a second. Callbacks made by note write words into the fixture's trace, and noted
 * returns and clears it, so one comparison covers both order and count.
 */
#include "EngineTest.h"

namespace engine {
namespace {

using namespace act;

class ActionTest : public EngineTest {
protected:
    // The base constructor has already created the scene that this initialiser needs.
    Ref<Node> node = scene->add(Node::create());
};

TEST_F(ActionTest, EachActionPassesThroughItsMiddleAndEndsExactly)
{
    const auto x = &Node::getX, y = &Node::getY, angle = &Node::getRotation, scale = &Node::getScaleX;
    const auto red = [](const Node& each) { return each.getColor().r; };
    const Action slide = moveBy(1, {100, 0});
    const struct {
        const char* name;
        Action action;
        std::function<float(const Node&)> read;
        float halfway, atEnd;
    } cases[] = {
        {"moveTo", moveTo(1, {0.1, 0}), x, 500.05f, 0.1f},
        {"jumpTo", jumpTo(1, {0, 10}, 20, 1), y, 25, 10},
        {"rotateTo", rotateTo(1, 270), angle, -45, -90},
        {"rotateBy", rotateBy(1, 270), angle, 135, 270},
        {"scaleTo", scaleTo(1, 3), scale, 2, 3},
        {"flip", flip(1, 60, 0), scale, 0.866f, 1},
        {"fadeTo", fadeTo(1, 55), &Node::getOpacity, 155, 55},
        {"tintTo", tintTo(1, {55, 0, 0}), red, 155, 55},
        {"blink", blink(1, 2), &Node::isVisible, 0, 1},
        {"easeIn", easeIn(slide, 2), x, 1025, 1100},
        {"easeOut", easeOut(slide, 2), x, 1070.71f, 1100},
        {"bounceOut", bounceOut(slide), x, 1076.56f, 1100},
        {"reverse", reverse(sequence({moveBy(0.5, {10, 0}), moveBy(0.5, {30, 0})})), x, 970, 960},
        {"repeat", repeat(moveBy(0.25, {10, 0}), 4), x, 1020, 1040},
        {"spawn", spawn({slide, moveBy(0.5, {8, 0})}), x, 1058, 1108},
        {"no duration", moveTo(0, {3, 0}), x, 3, 3},
    };
    for (const auto& [name, action, read, halfway, atEnd] : cases) {
        // Each case gets a fresh node at x 1000. Reversing the sequence undoes its later move
        // first: 1000 - 30 = 970, then 960. The spawned moves add up: 50 + 8 at half time.
        node = scene->add(Node::create(), {1000, 0});
        node->runAction(action);
        director().step(0.5);
        EXPECT_NEAR(read(*node), halfway, 0.01) << name;
        director().step(0.5);
        // Compared exactly, so moveTo has to land on 0.1 itself; adding the rounded float
        // difference to 1000 would miss it.
        EXPECT_EQ(read(*node), atEnd) << name;
        EXPECT_EQ(node->countActions(), 0) << name;
    }
}

TEST_F(ActionTest, ALongFrameSkipsNoStepAndRepeatsNone)
{
    node->runAction(sequence({call(note("a")), repeat(after(1, note("b")), 2),
                              spawn({call(note("c")), after(1, note("d"))}), moveBy(1, {5, 0}), call(note("e"))}));
    // The 2.5 step must reach both b and c, the 100 step d, the move and e. The last step finds
    // nothing left to run.
    for (const double dt : {0.0, 2.5, 0.1, 100.0, 1.0})
        director().step(dt);
    EXPECT_EQ(noted(), "a b b c d e");
    EXPECT_EQ(node->getX(), 5);
}

TEST_F(ActionTest, AnEndlessActionKeepsPaceUntilItsTagIsStopped)
{
    int rounds = 0;
    // 10 s / 0.125 s = 80 rounds. A round lasts 7.5 frames, so the remainder must carry over;
    // starting each round on a frame would give only 75.
    node->runAction(sequence({delay(1), forever(after(0.125, [&] { ++rounds; }))}), 1);
    // A round without length must still let the frame end, or this test would never return.
    node->runAction(forever(call([] {})), 2);
    wait(11);
    EXPECT_EQ(rounds, 80);
    node->stopActionByTag(1);
    wait(1);
    EXPECT_EQ(rounds, 80);
    EXPECT_FALSE(node->hasAction(1));
    EXPECT_TRUE(node->hasAction(2));
}

TEST_F(ActionTest, ActionsWaitForTheSceneAndOutliveTheNodesTimers)
{
    node = Node::create();
    node->runAction(moveBy(1, {60, 0}));
    wait(5);
    scene->add(node);
    wait(0.5);
    EXPECT_NEAR(node->getX(), 30, 0.01);
    node->unscheduleAll();
    wait(0.5);
    EXPECT_NEAR(node->getX(), 60, 0.01);
}

TEST_F(ActionTest, ACallMayReanimateOrRemoveItsOwnNode)
{
    const auto reanimate = [&] {
        node->stopAllActions();
        node->runAction(after(1, note("new")));
    };
    node->runAction(sequence({after(1, reanimate), after(0.5, note("stopped"))}));
    // Due in the same frame as reanimate, which stops it before its turn.
    node->runAction(after(1, note("sibling")));
    wait(3);
    EXPECT_EQ(noted(), "new");

    const Weak<Node> watched = node;
    // Giving up the fixture's reference leaves the node to the scene, so removeSelf can end its
    // life. The call right behind still runs; the one a second later does not.
    std::exchange(node, {})->runAction(sequence({removeSelf(), call(note("behind")), after(1, note("stopped"))}));
    wait(2);
    EXPECT_EQ(noted(), "behind");
    EXPECT_TRUE(watched.expired());
}

TEST_F(ActionTest, AFrameAnimationKeepsItsLastPicture)
{
    Image::filled(1, 1, {}).savePng(folder / "one.png");
    Image::filled(2, 2, {}).savePng(folder / "two.png");
    const auto sprite = scene->add(Sprite::create(SpriteFrame{}));
    sprite->runAction(animate({"one.png", "two.png"}, 1));
    wait(0.9);
    EXPECT_EQ(sprite->width(), 1);
    wait(5);
    EXPECT_EQ(sprite->width(), 2);
}

} // namespace
} // namespace engine
