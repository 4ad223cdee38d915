/*
 * Tests the icon that a building shows for its visiting characters when two visits overlap. Each
 * test launches a save in which one character is already at the florist's, then brings in the
 * second by calling the view directly, so the moment of arrival is exact. The timings decide which
 * visit ends by itself and which by a speed-up.
 */
#include "buildings/BuildingCharacterIcon.h"
#include "buildings/CityTest.h"
#include "characters/CharacterController.h"
#include "characters/CharacterModel.h"
#include "characters/CharacterView.h"
#include "characters/ListAction.h"

namespace aror {
namespace {

// Sal is at the florist's, and Greta rehearses in the street.
class BuildingVisitors : public CityTest {
protected:
    void launchWithSalLeaving(int seconds)
    {
        const auto job = [](const char* character, const char* id, int time) {
            return Value::dictionary({{"character", character}, {"id", id}, {"time", time}});
        };
        // Only the first job's time varies. The rehearsal's 40 seconds outlast the waits in these
        // tests, so it doesn't end by itself.
        launch(withValueAt(fixture("level-5.json"), "regions.0b5cc5.listactions",
                           Value::array({job("sal", "sal-flowers", seconds), job("greta", "greta-rehearse", 40)})));
        visit = person("sal")->getAction();
        rehearsal = person("greta")->getAction();
        ASSERT_TRUE(visit && icon().getAction() == visit);
    }

    static Ref<CharacterModel> person(const std::string& key)
    {
        return region().getCharacterController()->getModelForKey(key);
    }
    static BuildingCharacterIcon& icon() { return *view(Florist).getCharacterIcon(); }
    void gretaDropsIn() { view(Florist).characterReachedForAction(person("greta")->getCharacterView(), rehearsal); }

    Ref<ListAction> visit;
    Ref<ListAction> rehearsal;
};

TEST_F(BuildingVisitors, TheIconShowsWhoeverCameLastUntilAllHaveLeft)
{
    launchWithSalLeaving(5);
    gretaDropsIn();
    EXPECT_EQ(icon().getAction(), rehearsal);
    view(Florist).finishCharacterAction(person("greta")->getCharacterView());
    EXPECT_EQ(icon().getAction(), visit);
    EXPECT_TRUE(icon().isVisible());
    game.wait(6);
    EXPECT_FALSE(icon().isVisible());
}

// The second visitor arrives while the speed-up is under way and takes over the icon. The first
// visit must still be the one that ends, for 1 of the 20 gems.
TEST_F(BuildingVisitors, ASpeedUpEndsTheActionThatWasTapped)
{
    launchWithSalLeaving(40);
    icon().instantFinish();
    game.wait(1);
    gretaDropsIn();
    game.wait(1.5);
    EXPECT_TRUE(visit->getFinished());
    EXPECT_FALSE(rehearsal->getFinished());
    EXPECT_EQ(wallet().getGems(), 19);
}

TEST_F(BuildingVisitors, ASpeedUpThatComesTooLateCostsNothingAndLeavesTheIconFit)
{
    launchWithSalLeaving(40);
    // With 1 second left, the visit runs out by itself before the speed-up takes its gem.
    visit->setTimeTillCompletion(1);
    icon().instantFinish();
    game.wait(2.5);
    gretaDropsIn();
    EXPECT_EQ(wallet().getGems(), 20);
    EXPECT_TRUE(icon().isEnabled());
    EXPECT_EQ(icon().getOpacity(), 255);
    EXPECT_EQ(icon().getRotation(), 0);
}

} // namespace
} // namespace aror
