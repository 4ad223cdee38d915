/*
 * Plays a saved city through its touch controls and checks the taxi's ride, the camera's drag and
 * the tiles of a repeating strip. The taxi tests first board a visitor, then drive by holding a
 * point on the right of the screen. The strip is tested by itself, without a ride.
 */
#include "map/Region.h"

#include "core/WorldLayer.h"
#include "map/RepeatingNode.h"
#include "map/Taxi.h"
#include "support/GameTest.h"

namespace aror {
namespace {

class RegionTest : public GameTest {
protected:
    void SetUp() override { launch(fixture("level-5.json")); }

    static Region& city() { return *WorldLayer::sharedWorldLayer().getCurrentRegion(); }
    bool boardAVisitor() { return play("wait 28s\npress picture:ui-hud-visitor-thought-bubble.png\nwait 5s"); }
};

TEST_F(RegionTest, TheVehicleIsSwappedOnlyAfterItsRide)
{
    ASSERT_TRUE(boardAVisitor());
    // Keeps its own handle on the old vehicle, which is compared and asked for its parent after
    // the swap.
    const auto taxi = city().getTransporter();
    city().setupTransport("sleigh");
    ASSERT_TRUE(play("hold 500 160 5.8s"));
    EXPECT_EQ(city().getTransporter(), taxi);

    ASSERT_TRUE(game.waitUntil([&] { return city().getTransporter() != taxi; }));
    EXPECT_EQ(game.countInRecord("Transporter Dropped Visitor"), 1);
    EXPECT_FALSE(as<Taxi>(city().getTransporter()));
    EXPECT_FALSE(taxi->getParent());
}

TEST_F(RegionTest, TheTaxiCoastsToAStopAndParksOnlyAtItsDestination)
{
    ASSERT_TRUE(boardAVisitor());
    const auto taxi = city().getTransporter();
    game.hold({500, 160}, 0.2);
    const float letGoAt = taxi->getX();
    game.wait(2);
    EXPECT_FALSE(taxi->getCurrentBuildingView());
    EXPECT_EQ(taxi->getState(), TransporterState::Carrying);
    // The taxi rolls on for about 40 units after the finger lifts, so a release 20 units short
    // still reaches the house.
    EXPECT_NEAR(taxi->getX() - letGoAt, 40, 4);

    // Let go just short of the house, it rolls up to it.
    const auto house = findTarget("object:townhouse")->node;
    // The hold lasts as long as the way takes at 160 units a second.
    game.hold({500, 160}, (house->getX() - 20 - taxi->getX()) / 160);
    EXPECT_EQ(taxi->getState(), TransporterState::Carrying);
    game.wait(0.6);
    EXPECT_EQ(taxi->getState(), TransporterState::Parking);
}

TEST_F(RegionTest, TheCameraLiftsOnlyItsOwnBlock)
{
    WorldLayer& world = WorldLayer::sharedWorldLayer();
    world.disableControls();
    world.disableScrolling();
    world.enableScrolling();
    // Scrolling is enabled again here, but the controls are still disabled, and that alone keeps
    // the camera still.
    game.drag({400, 240}, {100, 240});
    EXPECT_EQ(city().getRegionOffset(), 0);
    world.enableControls();
    game.drag({400, 240}, {100, 240});
    EXPECT_NEAR(city().getRegionOffset(), 300, 20);
}

TEST_F(RegionTest, AStripHoldsOnlyTheTilesInView)
{
    const auto strip = RepeatingNode::create({"city-sky.png", "no-such-picture.png"});
    const float tile = frameCache().get("city-sky.png").size.width;
    for (const float first : {0.f, 40.f, 39.f, -2.f}) {
        // For first = -2 the view runs from -1.5 to 0.5 tiles, which touches tiles -2, -1 and 0.
        // Both ends cut through a tile, so two widths need three tiles. Only the width of
        // city-sky.png counts.
        strip->cover((first + 0.5f) * tile, (first + 2.5f) * tile);
        ASSERT_EQ(strip->getTiles().size(), 3u);
        EXPECT_FLOAT_EQ(strip->getTiles().front()->getX(), first * tile);
    }

    const auto empty = RepeatingNode::create({"no-such-picture.png"});
    empty->cover(0, 500);
    EXPECT_TRUE(empty->getTiles().empty());
}

} // namespace
} // namespace aror
