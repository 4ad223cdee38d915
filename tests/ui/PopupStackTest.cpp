/*
 * Checks how the HUD stacks, holds back and closes popups, using the counters of Probe. The array
 * of open overlays decides who takes presses, and a dialogue empties it until the dialogue is
 * over. Closing takes time, so the tests also press and close during that time.
 */
#include "UiTest.h"

namespace aror {
namespace {

using PopupStackTest = UiTest;

TEST_F(PopupStackTest, OnlyTheTopPopupTakesPressesAlsoAfterOneBeneathHasLeft)
{
    const auto bottom = open(make<Probe>());
    const auto middle = open(make<Probe>());
    const auto alert = open(showAlert("Sure?"));
    // With three open, only the popup directly beneath the top one stays visible.
    EXPECT_FALSE(bottom->isVisible());
    EXPECT_TRUE(middle->isVisible());

    // Leaves the tree without closing, so refreshOverlays() has to bring the stack in order.
    bottom->remove();
    hud().refreshOverlays();
    press(middle->rowButton);
    EXPECT_EQ(middle->presses, 0);
    // The background lies between the top popup and the rest, which shields those beneath.
    EXPECT_LT(middle->getZOrder(), hud().getOverlayBg()->getZOrder());
    EXPECT_LT(hud().getOverlayBg()->getZOrder(), alert->getZOrder());

    press(alert->getCrossButton());
    pass(0.3);
    press(middle->rowButton);
    EXPECT_EQ(middle->presses, 1);

    press(middle->getCrossButton());
    pass(1);
    EXPECT_EQ(hud().getTouchPriorityForOverlay(), -129);
    EXPECT_EQ(hud().getOverlayBg()->getOpacity(), 0);
}

TEST_F(PopupStackTest, APopupThatWasNeverPushedLeavesTheStackAlone)
{
    const auto probe = open(make<Probe>());
    // Added as a plain child, without overlayNeedsDisplay(), so it never enters the stack.
    const auto stranger = hud().add(make<Probe>());
    stranger->show();
    stranger->hideclose();
    pass(0.3);
    EXPECT_EQ(stranger->closes, 1);
    EXPECT_FALSE(stranger->getParent());
    EXPECT_EQ(hud().getTouchPriorityForOverlay(), probe->getTouchIndex() - 2);
}

TEST_F(PopupStackTest, AClosingPopupTakesNoPressesAndClosesOnce)
{
    const auto probe = open(make<Probe>());
    probe->hideclose();
    press(probe->rowButton);
    pass(0.1);
    // Asking again during the closing must not run the callbacks a second time.
    probe->hide();
    probe->hideclose();
    pass(0.2);
    EXPECT_EQ(probe->presses, 0);
    EXPECT_EQ(probe->closes, 1);
    EXPECT_EQ(probe->ends, 1);
    // The press went through to the map, which may have opened a popup of its own.
    EXPECT_EQ(std::ranges::count(hud().getOverLayArray(), probe), 0);
}

TEST_F(PopupStackTest, SweptAwayPopupsEndWithoutTheirCallbackAndAreNotRefreshed)
{
    // Empties the stack while refreshOverlays() is still working through it.
    struct Sweeper : Probe {
        void refresh() override { HUD::commonHUD().closeAllOverlays(); }
    };
    open(make<Sweeper>());
    const auto upper = open(make<Probe>());
    hud().refreshOverlays();
    pass(1);
    EXPECT_EQ(upper->refreshes, 0);
    EXPECT_EQ(upper->closes, 0);
    EXPECT_EQ(upper->ends, 1);
}

TEST_F(PopupStackTest, HeldBackPopupsReturnAliveNewestFirst)
{
    const auto scaledOut = open(make<Probe>());
    scaledOut->scaleOut();
    const auto upper = open(make<Probe>());
    say({line("Hello")});
    const auto late = open(make<Probe>());
    // The sweep must spare the popups that wait behind the dialogue, including the one opened
    // during it.
    hud().closeAllOverlays();
    EXPECT_EQ(openPopups(), 0u);

    touch({5, 5});
    // They come back one at a time: closing the newest brings up the next, down to the one that
    // had been scaled out.
    for (const auto& probe : {late, upper, scaledOut}) {
        pass(0.6);
        ASSERT_EQ(hud().getOverLayArray(), std::vector<Ref<UIOverlay>>{probe});
        EXPECT_EQ(probe->ends, 0);
        press(probe->rowButton);
        EXPECT_EQ(probe->presses, 1);
        press(probe->getCrossButton());
    }
}

TEST_F(PopupStackTest, PopupsOnTheirWayOutDoNotReturnAfterADialogue)
{
    const auto closing = open(make<Probe>());
    // Both popups are on their way out when the dialogue starts, so neither may be held back for
    // later.
    open(showAlert("Talk?", "Yes", [&] {
        closing->hideclose();
        say({line("Hello")});
    }));
    press(control("cid-alertbutton-confirm"));
    pass(0.3);
    EXPECT_EQ(closing->closes, 1);
    touch({5, 5});
    EXPECT_FALSE(hud().getCurrentDialog());
    EXPECT_EQ(openPopups(), 0u);
}

TEST_F(PopupStackTest, ADialogueWaitsItsTurnUnlessAnEndOperationStartsIt)
{
    bool waitingEnded = false;
    // The sequel starts from the end callback and so goes ahead of the dialogue that was already
    // waiting.
    say({line("first")}, [] { say({line("sequel")}); });
    say({line("waiting")}, [&] { waitingEnded = true; });
    // Opened during a dialogue, this popup has to wait until the last of the three is over.
    open(make<Probe>());
    for (const char* text : {"first", "sequel", "waiting"}) {
        EXPECT_TRUE(reads(text)) << text;
        EXPECT_EQ(openPopups(), 0u);
        touch({5, 5});
    }
    EXPECT_TRUE(waitingEnded);
    EXPECT_EQ(openPopups(), 1u);
}

} // namespace
} // namespace aror
