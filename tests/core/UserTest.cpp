/*
 * Checks how experience turns into levels, from one point below a threshold up to the last level.
 */
#include "core/User.h"

#include "core/WorldLayer.h"
#include "support/GameTest.h"

namespace aror {
namespace {

using UserTest = GameTest;

TEST_F(UserTest, RisesAtEachThresholdAndStopsAtTheLast)
{
    launch(fixture("level-5.json"));
    User& user = User::defaultUser();
    user.gainXP(269);
    EXPECT_EQ(user.getLevel(), 5);
    user.gainXP(1);
    EXPECT_EQ(user.getLevel(), 6);
    // One gain can cross several thresholds, here those of levels 7 and 8.
    user.gainXP(900);
    EXPECT_EQ(user.getNextLevelExperience(), 2230);
    EXPECT_EQ(game.countInRecord("Level Reached 8"), 2);
    EXPECT_EQ(WorldLayer::sharedWorldLayer().getWorldType(), WorldType::Normal);

    // A plain addition would overflow; the experience must stop at 4970 instead.
    user.gainXP(std::numeric_limits<int>::max());
    EXPECT_EQ(user.getLevel(), 12);
    EXPECT_EQ(user.getExperience(), 4970);
    EXPECT_EQ(WorldLayer::sharedWorldLayer().getWorldType(), WorldType::Snow);
}

} // namespace
} // namespace aror
