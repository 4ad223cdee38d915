#include "support/GameTest.h"

#include <cstdlib>

namespace aror {
namespace {

using WindowTest = GameTest;

// Where the system can't show its boxes, their texts go to the log, with the reason once.
TEST_F(WindowTest, AMessageBoxThatCantBeShownIsLogged)
{
    // Nor may a helper program show one.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    launch();
    for (const auto* level : {"3", "5"})
        game.window().showMessage("Building Locked", fmt::format("Unlocks at level {}", level));
    EXPECT_EQ(countInLog("Message boxes can't be shown"), 1);
    EXPECT_EQ(countInLog("Building Locked: Unlocks at level 3"), 1);
    EXPECT_EQ(countInLog("Building Locked: Unlocks at level 5"), 1);
}

} // namespace
} // namespace aror
