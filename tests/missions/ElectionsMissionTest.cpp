/*
 * Checks the elections goal: its news ticker, its end after time away and the gems that end it
 * early. Each test starts the elections with the newspaper open and closes it by a tap, after
 * which the ticker may run.
 */
#include "missions/ElectionsMission.h"

#include "core/Wallet.h"
#include "missions/MissionTest.h"
#include "ui/HUD.h"

namespace aror {
namespace {

class ElectionsMissionTest : public MissionTest {
protected:
    // Starts elections of that length, with stages after 10, 20 and 30 seconds. The newspaper lies open.
    Ref<ElectionsMission> start(int seconds)
    {
        Value stages = Value::array();
        for (const int delay : {10, 20, 30})
            stages.append(with({{"time", delay}, {"text", fmt::format("News after {}", delay)}}));
        changeDocument("gameconfig", "electionsTicker", stages);
        defineActive("vote", {{"vote", "elections", with({{"electionTime", seconds}})}});
        openTown();
        const auto elections = as<ElectionsMission>(goal("vote"));
        elections->start();
        game.wait(1);
        return elections;
    }

    void closeNewspaper() { game.tap(screenCentre()); }
    static bool tickerShows() { return findTarget("\"News after\"").has_value(); }
};

TEST_F(ElectionsMissionTest, ScrollsItsStagesAndCatchesUpWithTimeAway)
{
    const auto elections = start(1000);
    closeNewspaper();
    // The delays add up: stage 1 comes after 10 + 20 = 30 seconds. An index past the last stage
    // gives the whole sum, 60.
    EXPECT_EQ(elections->totalTimeBeforeStage(1), 30);
    EXPECT_EQ(elections->totalTimeBeforeStage(5), 60);
    game.wait(9);
    EXPECT_FALSE(tickerShows());

    game.away(25);
    game.wait(0.5);
    // About 34 seconds have passed, so the stage due at 30 shows and the one due at 60 does not.
    EXPECT_TRUE(findTarget("\"News after 20\"")) << "the last stage that was due shows at once";
    EXPECT_TRUE(game.waitUntil([] { return findTarget("\"News after 30\"").has_value(); }, 90));

    game.away(1000);
    game.frame();
    EXPECT_EQ(elections->getState(), GoalState::Met);
    EXPECT_EQ(elections->getRemainingTime(), 0);
    EXPECT_FALSE(tickerShows()) << "even in the middle of a stage";
}

TEST_F(ElectionsMissionTest, ANewspaperThatOutlastsTheElectionsBringsNoNews)
{
    const auto elections = start(0);
    // Elections of no length are met while the newspaper is still open, so closing it must not
    // start the ticker, even after the first delay of 10 seconds.
    EXPECT_EQ(elections->getState(), GoalState::Met);
    closeNewspaper();
    game.wait(11);
    EXPECT_FALSE(tickerShows());
}

TEST_F(ElectionsMissionTest, EndsAtOnceForAGemAnHourOrOpensTheStore)
{
    const auto elections = start(11 * 3600);
    closeNewspaper();
    elections->instantComplete();
    game.frame();
    // The wallet can't pay for 11 hours, so the goal runs on and an overlay opens instead.
    EXPECT_EQ(elections->getState(), GoalState::Running);
    EXPECT_EQ(HUD::commonHUD().getOverLayArray().size(), 1u);

    // An hour less lowers the price by a gem, which then takes all that the wallet holds.
    game.away(3600);
    elections->instantComplete();
    game.frame();
    EXPECT_EQ(elections->getState(), GoalState::Met);
    EXPECT_EQ(Wallet::sharedWallet().getGems(), 0);
}

} // namespace
} // namespace aror
