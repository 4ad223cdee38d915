/*
 * Moves characters along the street in a running town and checks where they stop, which way they
 * face and how they look. Each test calls begin() first, since the views and models belong to the
 * town it starts. Where a distance is measured, stand() puts the character at a known x and
 * game.wait() or game.frame() lets the walk run. The mood test needs no walk: it changes figures
 * that come straight from the factory.
 */
#include "characters/StreetTest.h"

#include "characters/CharacterFactory.h"
#include "characters/CharacterLayer.h"

namespace aror {
namespace {

using Walking = StreetTest;

TEST_F(Walking, LandsExactlyAndCallsBackOnceEvenWhenTheCallbackWalksOn)
{
    begin();
    const auto mabel = ownerView(Mabel);
    stand(*mabel, 100);
    std::vector<float> arrivals;
    // The second walk starts inside the callback of the first, so the first must be over by the
    // time its callback runs. A callback that ran twice would add an extra entry to the list.
    mabel->moveTo({50, mabel->getY()}, [&] {
        arrivals.push_back(mabel->getX());
        mabel->moveTo({90, mabel->getY()}, [&] { arrivals.push_back(mabel->getX()); });
    });

    // 40 units take a second. From 100 the walk is at 60 here, reaches 50 a quarter of a second
    // later and is already on its way to 90 at the next check, hence the flipped scale.
    game.wait(1);
    EXPECT_NEAR(mabel->getX(), 60, 1);
    EXPECT_EQ(mabel->getScaleX(), 1);
    game.wait(0.5);
    EXPECT_EQ(mabel->getScaleX(), -1);
    EXPECT_LT(mabel->getMissionButton()->getScaleX(), 0) << "the button is mirrored back";
    game.wait(1.5);
    EXPECT_EQ(arrivals, (std::vector<float>{50, 90}));
}

TEST_F(Walking, AStrollGoesBackTheWayItCameAndStaysInsideTheBounds)
{
    begin();
    const auto mabel = ownerView(Mabel);
    // A stroll leads 250 units away from the side faced, but no further left than 296 and no
    // closer to the bound than 200. So 1700 would lead to 1950 and stops at 1800; in the last case
    // 550 is cut to 280, which lies on the other side of the start at 300.
    const struct {
        float maxBound, from;
        bool facingRight;
        float to;
    } cases[] = {
        {2000, 1000, false, 1250}, {2000, 1000, true, 750}, {2000, 1700, false, 1800},
        {2000, 400, true, 296},    {480, 300, false, 280},
    };
    for (const auto& each : cases) {
        people(City).setMaxCharBounds(each.maxBound);
        stand(*mabel, each.from);
        each.facingRight ? mabel->faceRight() : mabel->faceLeft();
        mabel->reachedDestination();
        game.wait(1.9);
        EXPECT_EQ(mabel->getX(), each.from) << "a pause comes first";
        ASSERT_TRUE(game.waitUntil([&] { return mabel->getX() == each.to; }, 12)) << each.from << " to " << each.to;
    }
}

TEST_F(Walking, WithNoRoomToStrollACharacterOnlyTurnsNowAndThen)
{
    begin();
    const auto mabel = ownerView(Mabel);
    people(City).setMaxCharBounds(480);
    stand(*mabel, 270);
    mabel->reachedDestination();
    // Sent on in the middle of the pause, as happens to the protagonist at every change of region.
    mabel->moveTo({285, mabel->getY()});
    game.wait(1);

    int turns = 0;
    for (int frame = 0; frame < 360; ++frame) {
        const auto before = mabel->getFaceDirection();
        game.frame();
        turns += mabel->getFaceDirection() != before;
    }
    EXPECT_EQ(mabel->getX(), 285);
    EXPECT_NEAR(turns, 4, 1);
}

TEST_F(Walking, OwnersEnterAtTheirDoorAndTheFrontLaneIsDrawnOnTop)
{
    begin();
    const auto& florist = *buildings(City).getViews().get(Florist);
    CharacterFactory::defaultFactory().createOwner(&people(City), "sal", Florist);
    CharacterFactory::defaultFactory().createOwner(&people(City), "nobody", Florist);
    const auto sal = ownerView("sal");
    EXPECT_EQ(sal->getX(), std::trunc(florist.getGridPosition().x) * 32);
    EXPECT_FALSE(people(City).getModelForKey("nobody"));

    sal->switchLane(CharacterLayer::FrontLane);
    ownerView(Fern)->switchLane(CharacterLayer::BackLane);
    EXPECT_GT(sal->getZOrder(), ownerView(Fern)->getZOrder());
    game.wait(2);
    EXPECT_EQ(sal->getY(), 32);
}

TEST_F(Walking, EveryMoodShowsOnTheFaceAndOnlyAngerChangesTheEyes)
{
    begin();
    const auto figure = CharacterFactory::defaultFactory().getAnimNodeForCharacter(Mabel);
    const std::pair<const char*, const char*> mouths[] = {
        {"sad", "sad"},       {"annoyed", "annoyed"},    {"surprised", "surprised"},
        {"angry", "annoyed"}, {"laughing", "laughing2"}, {"talk-pause", "default/talking/talking1"},
        {"happy", "smiles"},
    };
    for (const auto& [mood, mouth] : mouths) {
        CharacterFactory::setMoodForAnimNode(mood, figure);
        EXPECT_EQ(figure->getSkeleton()->getAttachment("smiles"), mouth);
    }
    // Three moods have followed the angry one by now, and the eyes still hold what it put there.
    EXPECT_EQ(figure->getSkeleton()->getAttachment("eyes"), "eyes angry");

    const auto dog = CharacterFactory::defaultFactory().getAnimNodeForCharacter("biscuit");
    CharacterFactory::setMoodForAnimNode("sad", dog);
    EXPECT_EQ(dog->getAnimType(), AnimType::Frame);
}

} // namespace
} // namespace aror
