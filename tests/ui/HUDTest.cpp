/*
 * Exercises the HUD on a running game: counters, status buttons, ticker, deals, settings,
 * spotlight and pointing hand. The tests change the shared singletons, let a set number of seconds
 * pass and then look at nodes, label texts or stored values. Many checks depend on exact timing,
 * because pass() steps the frames itself and touches take effect without a frame in between.
 */
#include "UiTest.h"

#include "core/User.h"
#include "core/Wallet.h"
#include "ui/HintsLayer.h"
#include "ui/ScrollingLabel.h"
#include "ui/SpotLight.h"
#include "ui/StatusTray.h"
#include "ui/TopBar.h"

namespace aror {
namespace {

using HUDTest = UiTest;

TEST_F(HUDTest, CoinsFlyToTheirCounterWhileItCountsUp)
{
    const std::size_t children = hud().getChildren().size();
    Wallet::sharedWallet().addCoins(100000, {200, 100});
    const auto total = [] { return std::to_string(Wallet::sharedWallet().getCoins()); };
    ASSERT_EQ(hud().getChildren().size(), children + 1);
    // Keeping a reference lets the test read the coin's last position after it has left the tree.
    Ref<Node> coin;
    for (const auto& child : hud().getChildren())
        if (child->getPosition() == Point{200, 100})
            coin = child;
    pass(2);
    EXPECT_LT((coin->getPosition() - TopBar::coinIconPlace()).length(), 0.1);
    EXPECT_FALSE(coin->getParent());
    // After 2 seconds the coin has landed but the counter is still on its way; at 3.1 seconds it
    // must show the total.
    EXPECT_FALSE(reads(total()));
    pass(1.1);
    EXPECT_TRUE(reads(total()));
}

TEST_F(HUDTest, TheExperienceBarFollowsAGainAndSurvivesARebuild)
{
    auto& user = User::defaultUser();
    user.gainXP(1);
    pass(0.1);
    const auto earned = static_cast<float>(user.getExperience() - user.getLevelExperience());
    // The bar shows how far the player is between two levels: with levels at 100 and 300 and 150
    // earned, the share would be 50 / 200, or 0.25.
    const float share = earned / static_cast<float>(user.getNextLevelExperience() - user.getLevelExperience());
    EXPECT_FLOAT_EQ(hud().getTopBar().getLevelProgress(), share);
    // The rebuild has to set the progress again, as no further gain follows to do it.
    hud().updateHUDForCurrentWorldType();
    EXPECT_FLOAT_EQ(hud().getTopBar().getLevelProgress(), share);
}

TEST_F(HUDTest, StatusButtonsAndTickerLeaveTouchesToWhateverCoversThem)
{
    int presses = 0;
    const auto button = hud().getStatusTray().getStatusButtonsArray().front();
    button->setCallback([&] { ++presses; });
    hud().showTicker();
    // Tries the button and a touch on the ticker together. Both must agree, and the result tells
    // whether they took the touch.
    const auto answers = [&] {
        const int before = presses;
        button->setShown(true);
        hud().refreshNewWorker();
        press(button);
        EXPECT_EQ(hud().onTouchBegan({{300, 49}, {}, {}}), presses > before);
        return presses > before;
    };
    EXPECT_TRUE(answers());
    hud().blockAllTouches();
    EXPECT_FALSE(answers());
    hud().unblockAllTouches();
    // No frame passes before the check, so the alert must cover the button from the moment it is
    // shown.
    showAlert("Still sliding away");
    EXPECT_FALSE(answers());
    hud().closeAllOverlays();
    hud().buyProduct("gems");
    EXPECT_FALSE(answers());
}

TEST_F(HUDTest, TheTickerReportsOnePassAndOpensNothingWithoutElections)
{
    int starts = 0, ends = 0;
    hud().scheduleNewsTicker(
        "News", 0, 0, 10, [&] { ++starts; }, [&] { ++ends; });
    // The start is due at 10 seconds: nothing at 9.9, running at 10.9 when the ticker is touched,
    // and over by 22.9.
    pass(9.9);
    EXPECT_EQ(starts + ends, 0);
    pass(1);
    touch({300, 20});
    EXPECT_EQ(openPopups(), 0u);
    pass(12);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(HUDTest, OnlyAMarqueeThatIsTooLongScrollsAndThenStartsOver)
{
    const auto fitting = hud().add(ScrollingLabel::create("Inn", Fonts::Button, 105, false));
    const auto marquee = hud().add(ScrollingLabel::create("The Grand Hotel of the Bay", Fonts::Button, 105, false));
    pass(3.5);
    EXPECT_EQ(fitting->getLabel()->getX(), 0);
    // At 60 points a second, 30 points are half a second's way, so the label rests for the first 3
    // seconds.
    EXPECT_NEAR(marquee->getLabel()->getX(), -30, 2);
    // This is the time to travel its own width, which takes it past its end and back to the start.
    pass(marquee->getLabel()->width() / 60);
    EXPECT_EQ(marquee->getLabel()->getX(), 0);
}

TEST_F(HUDTest, ADealNeedsAReadablePriceAndEnoughGems)
{
    auto& wallet = Wallet::sharedWallet();
    // Sets the balance to 20 whatever the saved game held, since the deals below are chosen to fit
    // it.
    wallet.addGems(20 - wallet.getGems());
    // The order matters: 21 gems are one too many for 20, then 7 leave 13, which the third deal
    // spends to the last gem. The remaining prices cannot be read and must change nothing and open
    // nothing.
    const struct {
        const char* price;
        int coins, gems;
        const char* message;
    } deals[] = {{"1-500-21-0", 0, 0, "Not enough gems. Please buy some more"},
                 {"1-300-7", 300, 7, "Added coins!"},
                 {"1-5000-13-0", 5000, 13, "Added coins!"},
                 {"1-500", 0, 0, nullptr},
                 {"1-500--5", 0, 0, nullptr},
                 {"1-500-free-0", 0, 0, nullptr}};
    // Each deal is measured against the balance just before it, and its popup is swept away so
    // that the next count starts from none.
    for (const auto& deal : deals) {
        SCOPED_TRACE(deal.price);
        const int coins = wallet.getCoins(), gems = wallet.getGems();
        hud().buyDeal(Value::dictionary({{"price", deal.price}}));
        EXPECT_EQ(wallet.getCoins(), coins + deal.coins);
        EXPECT_EQ(wallet.getGems(), gems - deal.gems);
        EXPECT_TRUE(deal.message ? reads(deal.message) : openPopups() == 0);
        hud().closeAllOverlays();
    }
}

TEST_F(HUDTest, TheSwitchesStoreTheirSettingAndOpenAsStored)
{
    hud().showSettings();
    pass(0.3);
    press(control("cid-settingsbutton-music"));
    EXPECT_FALSE(settings().getBool("music", true));
    EXPECT_EQ(audio().getMusicVolume(), 0);
    // Effects keep their own volume when the music is switched off.
    EXPECT_EQ(audio().getEffectsVolume(), 1);

    hud().closeAllOverlays();
    // A newly opened screen must take "Off" from the stored setting.
    hud().showSettings();
    pass(0.3);
    EXPECT_TRUE(reads("Off"));
    press(control("cid-settingsbutton-music"));
    EXPECT_FALSE(reads("Off"));
    EXPECT_EQ(audio().getMusicVolume(), 1);
}

TEST_F(HUDTest, TheSpotlightFiltersTouchesButStandsAsideForAPopup)
{
    int lit = 0, dark = 0;
    const auto menu = hud().add(Menu::create(), Point{});
    const auto spotted = menu->add(HUDButton::green("Lit", [&] { ++lit; }), {150, 150});
    const auto other = menu->add(HUDButton::green("Dark", [&] { ++dark; }), {300, 150});
    auto& light = SpotLight::sharedLight();
    light.showSpotOnObject(spotted);

    // The alert hides the spot, otherwise the filter would keep the press from its cross button.
    const auto alert = open(showAlert("Welcome"));
    EXPECT_FALSE(light.getSpot()->isVisible());
    press(alert->getCrossButton());
    pass(0.4);
    EXPECT_TRUE(light.getSpot()->isVisible());
    press(spotted);
    // This press lands outside the spot, so it must not reach its button.
    press(other);
    EXPECT_EQ(lit, 1);
    EXPECT_EQ(dark, 0);
}

TEST_F(HUDTest, ThereIsOneHandAndItTellsWhatItPointsAt)
{
    const auto probe = open(make<Probe>());
    const Point cross = probe->getCrossButton()->getWorldBox().centre();
    auto& hints = HintsLayer::sharedLayer();
    const auto first = hints.showNodePointer(probe->rowButton, {0, 60}, 90, "Press");
    EXPECT_EQ(hints.getPointedAt(), probe->rowButton->getWorldBox().centre());

    // At angle 0 the hand points 55 to the right of where it stands, hence the offset. The flip is
    // there to show that resetPointer() undoes it.
    hints.showPointer(cross - Point{55, 0}, 0)->setScaleY(-1);
    // A second pointer takes the place of the first together with its text.
    EXPECT_FALSE(first->getParent());
    EXPECT_FALSE(reads("Press"));
    EXPECT_EQ(hints.getPointedAt(), cross);

    hints.resetPointer();
    EXPECT_FALSE(hints.getPointedAt());
    EXPECT_EQ(hints.getPointer()->getScaleY(), 1);
}

TEST_F(HUDTest, AHintsLineGoesAndComesBackWithItsHand)
{
    const auto probe = open(make<Probe>());
    auto& hints = HintsLayer::sharedLayer();
    const Point cross = probe->getCrossButton()->getWorldBox().centre();
    const auto seen = [](std::string_view target) {
        // Draws once more before asking, so that the answer is about the scene as it now stands.
        director().draw();
        return isOnScreen(target);
    };
    // Tries a hand at a fixed place first and then one tied to a node, as both must survive a
    // popup.
    for (const bool onNode : {false, true}) {
        SCOPED_TRACE(onNode);
        if (onNode)
            hints.showNodePointer(probe->rowButton, {0, 60}, 90, "Press");
        else
            hints.showPointer(cross - Point{55, 0}, 0, "Press");
        const auto alert = open(showAlert("Welcome"));
        EXPECT_FALSE(seen("\"Press\""));
        press(alert->getCrossButton());
        pass(0.4);
        EXPECT_TRUE(seen("\"Press\""));
        EXPECT_TRUE(seen("hint"));
    }
}

} // namespace
} // namespace aror
