/*
 * Opens the settings in the middle of a taxi ride, closes them by their button and then finishes
 * the ride to show that the controls still work.
 */
#include "map/Transporter.h"

#include "core/WorldLayer.h"
#include "map/Region.h"
#include "support/GameTest.h"
#include "ui/HUD.h"

namespace aror {
namespace {

using TransporterPopupTest = GameTest;

TEST_F(TransporterPopupTest, APopupThatOpensDuringARideCanBeClosed)
{
    ASSERT_TRUE(play(R"(
        launch
        include parts/first-buildings.play
        press hint
        wait-for "Tap on the worker to summon the Taxi!"
        press hint
        wait-for "The thought bubble tells us where to go")"));
    const auto& taxi = WorldLayer::sharedWorldLayer().getCurrentRegion()->getTransporter();
    // The popup has to open while a visitor is aboard, so the test waits for the ride to begin.
    ASSERT_TRUE(game.waitUntil([&] { return taxi->isCarrying(); }));

    HUD::commonHUD().showSettings();
    ASSERT_TRUE(play(R"(
        press picture:ui-close-button.png
        wait 1s)"));
    ASSERT_EQ(HUD::commonHUD().getFrontScreen(), nullptr);
    EXPECT_TRUE(play(R"(
        hold 500 160 1.5s
        wait-for "has moved into")"));
}

} // namespace
} // namespace aror
