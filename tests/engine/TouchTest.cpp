/*
 * Drives the touch dispatcher by hand and compares which handlers heard which event, and in what
 * order. A handler notes its name with the event, may run a callback in the middle of it, and says
 * by its claims flag whether it takes the touch. Moves and the end then go to those that claimed
 * it.
 */
#include "EngineTest.h"

#include <climits>

namespace engine {
namespace {

struct Handler : Node {
    bool onTouchBegan(const Touch&) override
    {
        report("began");
        whenBegan();
        return claims;
    }

    void onTouchMoved(const Touch& touch) override { report(fmt::format("moved{:+}", touch.delta().x)); }
    void onTouchCancelled(const Touch&) override { report("cancelled"); }

    void onTouchEnded(const Touch&) override
    {
        report("ended");
        whenEnded();
    }

    std::function<void(std::string)> report;
    Callback whenBegan = [] {}, whenEnded = [] {};
    bool claims = true;
};

class TouchTest : public EngineTest {
protected:
    Ref<Handler> handler(std::string name, int priority, Swallow swallow = Swallow::No)
    {
        auto node = scene->add(std::make_shared<Handler>());
        node->report = [this, name](const std::string& event) { note(name + "." + event)(); };
        node->listenForTouches(priority, swallow);
        return node;
    }

    TouchDispatcher& finger = touchDispatcher();
};

TEST_F(TouchTest, ATouchGoesDownThePrioritiesUntilAClaimSwallowsIt)
{
    handler("last", INT_MAX);
    handler("older", 0, Swallow::Yes);
    // At equal priority the newer handler is asked first. It does not claim the touch, so its
    // Swallow::Yes has no effect and the older one stops the touch instead.
    handler("newer", 0, Swallow::Yes)->claims = false;
    const auto first = handler("first", INT_MIN);
    // Listening again brings no second call, and an invisible handler is still asked.
    first->listenForTouches(INT_MIN, Swallow::No);
    first->setVisible(false);

    finger.began({10, 0});
    EXPECT_EQ(noted(), "first.began newer.began older.began");
    finger.moved({14, 0});
    finger.moved({13, 0});
    EXPECT_EQ(noted(), "first.moved+4 older.moved+4 first.moved-1 older.moved-1");
    finger.ended({13, 0});
    finger.ended({13, 0});
    EXPECT_EQ(noted(), "first.ended older.ended");
}

TEST_F(TouchTest, HandlersComeAndGoDuringATouch)
{
    const auto first = handler("first", 1), second = handler("second", 2);
    const auto third = handler("third", 3), fourth = handler("fourth", 4);
    first->whenBegan = [&] {
        second->removeFromParent();
        second->stopListeningForTouches();
        // Joins during the touch, which therefore does not reach it.
        handler("new", 5);
    };
    third->whenEnded = [&] { scene->removeAllChildren(); };
    finger.began({});
    EXPECT_EQ(noted(), "first.began third.began fourth.began");
    finger.ended({});
    EXPECT_EQ(noted(), "first.ended third.ended");
    tap({});
    EXPECT_EQ(noted(), "");
}

TEST_F(TouchTest, AHandlerThatRemovesItselfStillSwallowsTheTouch)
{
    handler("below", 1);
    // A bare pointer, so the test itself does not keep the popup alive once the scene lets go of
    // it.
    Handler* popup = handler("popup", 0, Swallow::Yes).get();
    popup->whenBegan = [&] { popup->removeFromParent(); };
    tap({});
    EXPECT_EQ(noted(), "popup.began");
}

TEST_F(TouchTest, AHeldTouchIsCancelledByANewOneOrBySuspension)
{
    handler("a", 0);
    finger.began({});
    // A new touch without an end before it cancels the held one first. After the suspension the
    // rest goes unheard.
    finger.began({});
    scene->setTouchesSuspended(true);
    finger.moved({1, 0});
    finger.ended({1, 0});
    tap({});
    EXPECT_EQ(noted(), "a.began a.cancelled a.began a.cancelled");
}

} // namespace
} // namespace engine
