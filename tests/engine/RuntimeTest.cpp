/*
 * Checks the order of work within a frame and what happens when callbacks change the very things
 * that are calling them. Tests hang small nodes or objects on the scheduler, the notifications or
 * the director, let time pass with wait() or step(), and compare the words that callbacks noted.
 * Reading the words with noted() also clears them, so a check covers only what happened since the
 * one before.
 */
#include "EngineTest.h"

#include <thread>

namespace engine {
namespace {

struct Ticker : Node {
    void update(float) override { onUpdate(); }
    void tick(float dt) { intervals.push_back(dt); }
    void onEnter() override { entered(); }
    void onExit() override { left(); }
    void onBackKey() override { onBack(); }

    // onUpdate starts empty, unlike the other callbacks, and needs a value before
    // scheduleUpdate().
    Callback onUpdate, entered = [] {}, left = [] {}, onBack = [] {};
    std::vector<float> intervals;
};

using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, AFrameRunsQueuedCallsThenActionsThenUpdatesThenTimers)
{
    const auto node = scene->add(std::make_shared<Ticker>());
    node->onUpdate = note("update");
    node->scheduleOnce("b", 0, note("first"));
    node->scheduleOnce("a", 0, note("second"));
    // The key is already waiting, so this call changes nothing. Timers run in the order of
    // scheduling, not of their keys, and the second scheduleUpdate() adds no second update.
    node->scheduleOnce("b", 0, note("duplicate"));
    node->scheduleUpdate();
    node->scheduleUpdate();
    node->runAction(act::call(note("action")));
    // The join makes sure that the call is queued before the frame. The empty text below shows
    // that the other thread did not run it itself.
    std::thread([call = note("queued")] { runOnGameThread(call); }).join();
    EXPECT_EQ(noted(), "");
    wait(2 * Frame);
    EXPECT_EQ(noted(), "queued action update first second update");
}

TEST_F(SchedulerTest, ATimerKeepsPaceButDoesNotMakeUpForAStall)
{
    const auto node = scene->add(std::make_shared<Ticker>());
    node->schedule(&Ticker::tick, 1);
    wait(600);
    EXPECT_EQ(node->intervals.size(), 600U);
    // One long frame brings a single call that gets all 10 seconds, not ten calls.
    director().step(10);
    wait(0.5);
    EXPECT_EQ(node->intervals.size(), 601U);
    EXPECT_FLOAT_EQ(node->intervals.back(), 10);

    // The runs fall at 5, 6 and 7 seconds, so the three waits see none, two and one.
    node->schedule("thrice", {.interval = 1, .runs = 3, .delay = 5}, [&](float) { note("run")(); });
    wait(5 - Frame);
    EXPECT_EQ(noted(), "");
    wait(1 + Frame);
    EXPECT_EQ(noted(), "run run");
    wait(9);
    EXPECT_EQ(noted(), "run");
}

TEST_F(SchedulerTest, ACallbackMayRearmItselfCancelOthersOrDropItsTarget)
{
    auto owner = std::make_shared<Object>();
    const Callback again = [&] {
        note("again")();
        // A timer armed during its own call waits for the next frame. Otherwise this one would
        // never let the frame end.
        owner->scheduleOnce("again", 0, again);
    };
    owner->scheduleOnce("again", 0, again);
    wait(3 * Frame);
    EXPECT_EQ(noted(), "again again again");

    owner->unscheduleAll();
    owner->schedule("cancel", {}, [&](float) {
        // Both timers are due in the same frame. The running one finishes although it has
        // cancelled itself, and the later one is dropped.
        owner->unscheduleAll();
        note("cancelled")();
    });
    owner->scheduleOnce("later", 0, note("too late"));
    wait(1);
    EXPECT_EQ(noted(), "cancelled");

    const Weak<Object> watched = owner;
    owner->scheduleOnce("drop", 0, [&] {
        // The object outlives its last outside owner until the call returns, so the scheduler has
        // to hold it meanwhile.
        owner.reset();
        note(watched.expired() ? "gone" : "alive")();
    });
    owner->scheduleOnce("later", 0, note("too late"));
    wait(1);
    EXPECT_EQ(noted(), "alive");
    EXPECT_TRUE(watched.expired());
}

TEST_F(SchedulerTest, TimersWaitWhilePausedOrOffTheSceneButNotWhileInvisible)
{
    const auto node = Node::create();
    node->setVisible(false);
    node->scheduleOnce("due", 1, note("due"));
    wait(2);
    scene->add(node);
    wait(0.5);
    node->setTimersPaused(true);
    wait(2);
    node->setTimersPaused(false);
    // Cleanup::No lets the timer survive the removal. Only the two half seconds spent unpaused on
    // the scene count, and together they make the second asked for.
    node->removeFromParent(Node::Cleanup::No);
    wait(2);
    scene->add(node);
    wait(0.5 - Frame);
    EXPECT_EQ(noted(), "");
    wait();
    EXPECT_EQ(noted(), "due");
}

using NotificationTest = EngineTest;

TEST_F(NotificationTest, APostReachesThoseWhoWereThereWhenItBeganAndStillAre)
{
    Object first, removed, late, last;
    auto destroyed = std::make_shared<Object>();
    const auto listen = [&](Object& target, const char* name, const char* word) {
        target.observe(name, [call = note(word)](const Notification&) { call(); });
    };
    // Changes the list of observers while the round is under way. Those taken off hear nothing
    // more, the new one waits for the next post, and the nested post is finished before this
    // handler goes on.
    first.observe("news", [&](const Notification&) {
        first.stopObserving("news");
        removed.stopObservingAll();
        destroyed.reset();
        listen(late, "news", "late");
        post("gossip");
        note("first")();
    });
    listen(removed, "news", "removed");
    listen(*destroyed, "news", "destroyed");
    listen(last, "news", "last");
    listen(last, "news", "duplicate");
    listen(last, "gossip", "nested");

    post("news");
    EXPECT_EQ(noted(), "nested first last");
    post("news");
    EXPECT_EQ(noted(), "last late");
}

TEST_F(NotificationTest, AHandlerHearsOnlyItsKindOfObjectAndNothingWhileItIsDestroyed)
{
    struct Listener : Object {
        // Posts while the listener is half destroyed. The object is a node, so hear() would add a
        // second tag if it were still called.
        ~Listener() override { post("node", Node::create().get()); }
        void hear(Node& node) { tags->push_back(node.getTag()); }
        std::vector<int>* tags = nullptr;
    };
    std::vector<int> tags;
    auto listener = std::make_shared<Listener>();
    listener->tags = &tags;
    listener->observe("node", &Listener::hear);
    scene->setTag(7);
    post("node");
    post("node", listener.get());
    post("node", scene.get());
    listener.reset();
    EXPECT_EQ(tags, std::vector{7});
}

struct Chicken {
    void init();
    struct Egg* egg = nullptr;
};

struct Egg {
    // Chicken is still inside its own init() here, so singleton() must hand out the unfinished
    // object instead of starting again.
    void init() { chicken = &singleton<Chicken>(); }
    Chicken* chicken = nullptr;
};

void Chicken::init()
{
    egg = &singleton<Egg>();
}

TEST(SingletonTest, InitialisationsMayCallEachOther)
{
    Chicken& chicken = singleton<Chicken>();
    EXPECT_EQ(chicken.egg->chicken, &chicken);
}

using DirectorTest = EngineTest;

TEST_F(DirectorTest, ACoveredSceneWaitsWhilePlainObjectsGoOn)
{
    const auto node = std::make_shared<Ticker>();
    node->entered = note("enter");
    node->left = note("exit");
    scene->add(node)->listenForTouches(0);
    node->scheduleOnce("timer", 1, note("timer"));
    node->runAction(act::after(1, note("action")));
    Object plain;
    plain.scheduleOnce("timer", 1, note("plain"));

    director().pushScene(Scene::create());
    wait(2);
    EXPECT_EQ(noted(), "enter exit plain");
    EXPECT_TRUE(touchDispatcher().getListeners().empty());
    director().popScene();
    // Timer and action stood still while covered. Both fall due in the same frame, where actions
    // come first.
    wait(1);
    EXPECT_EQ(noted(), "enter action timer");
    EXPECT_EQ(touchDispatcher().getListeners().size(), 1U);

    node->runAction(act::delay(9));
    director().replaceScene(Scene::create());
    wait();
    EXPECT_EQ(node->countActions(), 0);
}

TEST_F(DirectorTest, ASceneMayBePushedInTheFrameOfTheFirstRunOrWhileOneEnters)
{
    director().popScene();
    const auto bottom = Scene::create(), middle = Scene::create(), top = Scene::create();
    // The push comes while the middle scene is itself being entered, so the top one must still end
    // up running.
    middle->add(std::make_shared<Ticker>())->entered = [&] { director().pushScene(top); };
    director().runWithScene(bottom);
    director().pushScene(middle);
    wait(2 * Frame);
    EXPECT_EQ(director().getRunningScene(), top);
    director().removeScene(*middle);
    director().popScene();
    wait();
    EXPECT_TRUE(bottom->isRunning());
    EXPECT_FALSE(top->isRunning() || middle->isRunning());
}

TEST_F(DirectorTest, TimeAwayDoesNotCount)
{
    const auto node = scene->add(std::make_shared<Ticker>());
    node->schedule(&Ticker::tick);
    director().pause();
    director().step(5);
    director().resume();
    // The first step after a pause counts as no time at all, however long it is.
    director().step(3600);
    director().step(1);
    EXPECT_EQ(node->intervals, (std::vector<float>{0, 1}));
}

TEST_F(DirectorTest, TheBackKeyPassesOverANodeThatItHasJustRemoved)
{
    const auto first = scene->add(std::make_shared<Ticker>()), second = scene->add(std::make_shared<Ticker>());
    first->onBack = [&] { second->removeFromParent(); };
    second->onBack = note("removed");
    scene->add(std::make_shared<Ticker>())->onBack = note("third");
    director().pressBackKey();
    EXPECT_EQ(noted(), "third");
}

TEST_F(DirectorTest, TheDesignSizeKeepsItsShapeInAnyFrame)
{
    director().setFrameSize({1280, 720});
    // The width is 322 * 1280 / 720 = 572.4, rounded up to 573. Pixel rows count from the top, so
    // row 0 is the point at height 322.
    director().setDesignHeight(322);
    EXPECT_EQ(screenSize(), (Size{573, 322}));
    EXPECT_EQ(director().pointAtPixel({1280, 0}), (Point{573, 322}));
    director().setFrameSize({573, 1000});
    // The frame is as wide as the design, so the scale is 1 and the bars are (1000 - 322) / 2 =
    // 339 high. Row 1000 - 339 = 661 is then the bottom edge of the screen.
    EXPECT_EQ(director().getViewport(), (Rect{{0, 339}, {573, 322}}));
    EXPECT_EQ(director().pointAtPixel({0, 661}), Point{});
}

} // namespace
} // namespace engine
