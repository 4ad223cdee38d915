/*
 * Tests the elves, Santa and the sleigh as they move about the city. The elf factory spawns elves
 * into a region, whose character controller holds the views, and the tests act on those views
 * directly by popping, selecting or dropping them. The Christmas settings are replaced before the
 * game begins, which gives each case small numbers to count with. Results are read from the
 * factory's counters, the wallet, the record of events and the positions on screen.
 */
#include "characters/CharacterController.h"
#include "characters/CharacterFactory.h"
#include "characters/OwnerView.h"
#include "characters/WorkerFactory.h"
#include "core/RecordIds.h"
#include "core/WorldLayer.h"
#include "map/Region.h"
#include "map/Transporter.h"
#include "seasonal/ElfFactory.h"
#include "seasonal/ElfView.h"
#include "store/ShoppingTest.h"

namespace aror {
namespace {

class Festivities : public ShoppingTest {
protected:
    // The settings have to be in place before the game starts with the save.
    void beginWith(const Value& christmasParams, const Value& save = fixture("shopping.json"))
    {
        changeDocument("gameconfig", "christmasParams", christmasParams);
        begin(save);
    }

    static ElfFactory& elves() { return ElfFactory::defaultFactory(); }
    // The first region rather than the current one, so checks still look at the city after a
    // switch to another region.
    static Region& city() { return *WorldLayer::sharedWorldLayer().getRegions().front(); }
    static CharacterController& people() { return *city().getCharacterController(); }

    // Relies on the new elf being the last in the list, and moves it to the given place.
    static Ref<ElfView> elfAt(float x)
    {
        elves().spawnElfWithKey("red", false);
        elves().getElfArray().back()->setX(x);
        return elves().getElfArray().back();
    }
};

TEST_F(Festivities, TheWaveKeepsItsPaceWaitsForRoomAndEnds)
{
    beginWith(Value::dictionary({{"initialElvesCount", 4}, {"spawnTimeForAllInitialElves", 9}, {"elvesNormalCap", 2}}));
    elves().resumeSpawn();
    // The waits add up: no elf at 5.9 seconds, one at 6.1, still one at 7.9, two at 8.1. At 13.1
    // the cap of 2 still holds the others back.
    const std::pair<double, int> steps[] = {{5.9, 0}, {0.2, 1}, {1.8, 1}, {0.2, 2}, {5, 2}};
    for (const auto& [seconds, count] : steps) {
        game.wait(seconds);
        EXPECT_EQ(elves().getElfCount(), count);
    }
    // Each pop makes room. The first two bring the third and fourth elf; after the third pop the
    // wave of 4 is used up, so one elf is left.
    for (const int total : {3, 4, 4}) {
        elves().getElfArray().front()->pop();
        game.wait(2.6);
        EXPECT_EQ(elves().getTotalElvesSpawned(), total);
    }
    EXPECT_EQ(elves().getElfCount(), 1);
}

TEST_F(Festivities, OnlyBoughtElvesAreRestoredAndTheyNeedNoConfiguration)
{
    const auto saved = Value::dictionary({{"iapelvescount", 3}, {"elfcount", 5}, {"totalelvesspawned", 30}});
    // Empty settings, and counters that disagree: only the 3 bought elves may return, not the 5
    // that were about.
    beginWith({}, withValueAt(fixture("christmas.json"), "elffactory", saved));
    EXPECT_TRUE(play("wait 7s\naway 1h\nexpect-saved elffactory.iapelvescount 3"));
    EXPECT_EQ(elves().getElfArray().size(), 3u);
}

TEST_F(Festivities, AnElfPopsOnceAndLeavesItsOwnRegion)
{
    begin();
    const auto elf = elfAt(300);
    elf->selected();
    game.wait(0.3);
    // The second tap falls while the elf is already popping, and the switch of region follows
    // before it is gone. Neither may pay twice or leave the view behind in the city.
    elf->selected();
    WorldLayer::sharedWorldLayer().switchRegion("forest");
    game.wait(1);
    game.away(1);

    EXPECT_EQ(game.countInRecord("Popped Elf"), 1);
    EXPECT_FALSE(people().getViews().contains(elf->getViewKey()));
    EXPECT_EQ(std::pair(elves().getElfCount(), wallet().getCandyBars()), std::pair(0, 5));
}

TEST_F(Festivities, TheNearerThePopTheFurtherAnElfRuns)
{
    begin();
    people().setMaxCharBounds(3000);
    const struct {
        // At a distance of 80 the elf runs 500, at 300 it runs 200 and at 600 it runs 100, away
        // from the pop. In the last case 2960 + 500 would pass the bound of 3000, so it runs the
        // other way, to 2460.
        float popAt, from, to;
    } cases[] = {{1000, 1080, 1580}, {1000, 700, 500}, {1000, 1600, 1700}, {2940, 2960, 2460}};
    for (const auto& each : cases) {
        const auto runner = elfAt(each.from);
        runner->runAwayFrom2(*elfAt(each.popAt));
        // A second pop, one step to the right, would send the runner left at full distance. It
        // must not change a run already under way.
        runner->runAwayFrom2(*elfAt(each.from + 1));
        ASSERT_TRUE(game.waitUntil([&] { return runner->getElfState() == ElfState::Walking; }, 5));
        EXPECT_NEAR(runner->getX(), each.to, 3);
    }
}

TEST_F(Festivities, SantaThrowsOneGiftACrossingUntilHeIsRemoved)
{
    // At 100 percent the gift is elixir, so the 9 gems must never arrive.
    beginWith(Value::dictionary({{"santaGemsValue", 9},
                                 {"santaElixirsPercent", 100},
                                 {"santaElixirsValue", 7},
                                 {"santaTimeToEnterWorldInSeconds", 30}}));
    CharacterFactory::defaultFactory().createSanta(&people(), "santa", RecordId::ChristmasTree);
    // Held weakly, so that the test itself does not keep him alive and expired() can show that he
    // is gone.
    const Weak<GameObjectView> santa = people().getViews().get("santa");
    santa.lock()->selected();
    santa.lock()->selected();
    EXPECT_EQ(game.countInRecord("sound | santa_"), 1);

    // He has left on the right. After the 30 seconds set above he must be back near the left edge,
    // with nothing more paid.
    ASSERT_TRUE(game.waitUntil([&] { return santa.lock()->getWorldPosition().x >= screenWidth() + 199; }));
    game.wait(31);
    EXPECT_EQ(wallet().getPotions(), 7);
    EXPECT_LT(santa.lock()->getWorldPosition().x, 100);

    people().removeOwner("santa");
    game.wait(12);
    game.away(1);
    EXPECT_TRUE(santa.expired());
    EXPECT_EQ(std::pair(wallet().getPotions(), wallet().getGems()), std::pair(7, 5));
}

TEST_F(Festivities, TheMusicComesBackAfterASleighRide)
{
    begin();
    city().setupTransport("sleigh");
    game.wait(0.1);
    WorkerFactory::defaultFactory().spawnNewWorkerForRegion(&city());
    // Sends the worker just spawned on the sleigh. The music stops once it carries him and must
    // return, with the region's own track, when he is dropped.
    people().transportPendingWorker();
    const auto sleigh = city().getTransporter();
    ASSERT_TRUE(game.waitUntil([&] { return sleigh->isCarrying(); }, 10));
    EXPECT_FALSE(audio().isMusicPlaying());

    sleigh->dropWorker(sleigh->getWorkerView());
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(audio().getMusic(), city().getBgTrack());
}

} // namespace
} // namespace aror
