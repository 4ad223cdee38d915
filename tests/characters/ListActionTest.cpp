/*
 * Checks the jobs that owners perform: visits to buildings, talks with another owner, jobs done
 * alone and stories told in dialogue. A test defines its jobs, sets what the saved game holds,
 * calls begin and only then gives jobs to their performers; it follows them by countdown, event,
 * view and wallet. A job's countdown runs once its performer has arrived, and a finished job can
 * leave a reward with the owner until it is collected. Saving and restoring keep a countdown or a
 * waiting reward, so several tests start from saved entries.
 */
#include "characters/StreetTest.h"

#include "characters/ListActionManager.h"
#include "core/Events.h"
#include "core/WorldLayer.h"
#include "missions/CharacterMission.h"
#include "ui/DialogueOverlay.h"
#include "ui/SpotLight.h"

namespace aror {
namespace {

class Jobs : public StreetTest {
protected:
    // Every job pays 40 coins, and is unlocked.
    void define(const char* id, const char* performer, const char* type, const char* target, double duration,
                const Value& extras = {})
    {
        // The target goes in as building and as character alike, so one argument serves both
        // visits and talks. Extras are merged last and can replace a default such as the duration.
        Value entry = Value::dictionary({{"trigger_character", performer},
                                         {"action_type", type},
                                         {"target_building", target},
                                         {"target_character", target},
                                         {"duration", duration},
                                         {"reward_coins", 40}});
        for (const auto& [key, value] : extras.members())
            entry.set(key, value);
        jobs.set(id, entry);
        unlockedActions.append(id);
        setDocument("listactions", Value::dictionary({{"data", jobs}}));
    }

    static Ref<ListAction> job(const char* id) { return ListActionManager::sharedManager().actionForKey(id); }
    static void give(const char* id) { owner(job(id)->getCharacterKey())->setAction(job(id)); }

    // A job counts as started once its countdown is below its duration, because the walk to the
    // target leaves it whole. A job restored partway already meets that.
    bool playUntilStarted(const char* id)
    {
        return game.waitUntil([&] { return job(id)->getTimeTillCompletion() < job(id)->getDuration(); }, 60);
    }

    bool playUntilFinished(const char* id)
    {
        return game.waitUntil([&] { return job(id)->getFinished(); }, 90);
    }

    // The time is what remains, in seconds; 0 stands for a finished job whose reward still waits.
    static Value entry(const char* character, int time, const char* id)
    {
        return Value::dictionary({{"character", character}, {"time", time}, {"id", id}});
    }

    static Ref<CharacterMission> makeMission(const char* initiator, const char* subject)
    {
        return CharacterMission::create(
            Value::dictionary({{"uuid", "errand"}, {"initiator", initiator}, {"subject", subject}}));
    }

    void tapThroughDialogue()
    {
        const auto isDialogue = [](const auto& node) { return as<DialogueOverlay>(node) != nullptr; };
        // At most 100 taps, so a dialogue that stays open ends the loop instead of hanging the
        // test.
        for (int taps = 0; taps < 100 && std::ranges::any_of(HUD::commonHUD().getChildren(), isDialogue); ++taps) {
            game.tap({200, 160});
            game.wait(0.2);
        }
    }

    // Reward pieces collect themselves.
    int coinsEarned()
    {
        game.wait(12);
        // Counts from the launch, so a later call includes what an earlier one saw.
        return wallet().getCoins() - StartCoins;
    }

    static constexpr const char* Visit = "go_to_building";
    static constexpr const char* Talk = "talk_to_character";
    static constexpr const char* Alone = "individual";
    const Value story = Value::dictionary({{"story", "true"}, {"dialog", "toast"}});
    Value jobs;
};

TEST_F(Jobs, AreListedByLevelThenExperienceOnceUnlocked)
{
    const auto rank = [](int level, int xp) { return Value::dictionary({{"level", level}, {"reward_xp", xp}}); };
    define("a", Mabel, Alone, "", 1, rank(2, 10));
    define("b", Mabel, Alone, "", 1, rank(1, 30));
    define("c", Mabel, Alone, "", 1, rank(1, 20));
    // Replaces the list that define filled, leaving b locked; the unknown id must be ignored.
    unlockedActions = Value::array({"a", "c", "unknown"});
    begin();

    const auto& manager = ListActionManager::sharedManager();
    EXPECT_EQ(manager.actionsForCharacter(Mabel), (std::vector{job("c"), job("b"), job("a")}));
    EXPECT_EQ(manager.unlockedActionsForCharacter(Mabel), (std::vector{job("c"), job("a")}));
    EXPECT_TRUE(manager.unlockedActionsForCharacter(Fern).empty());
}

TEST_F(Jobs, AVisitHidesTheOwnerUntilItEndsAndPaysOnlyWhenCollected)
{
    define("visit", Mabel, Visit, Florist, 5);
    begin();
    const Heard started(Event::StartAction), done(Event::DoAction);
    const auto mabel = ownerView(Mabel);
    give("visit");
    ASSERT_TRUE(playUntilStarted("visit"));
    EXPECT_NEAR(mabel->getX(), buildings(City).positionForBuildingCenter(Florist), 1);
    game.wait(4.9);
    EXPECT_FALSE(mabel->isVisible());
    EXPECT_EQ(done.count(), 0);

    game.wait(0.2);
    EXPECT_TRUE(mabel->isVisible());
    EXPECT_TRUE(owner(Mabel)->characterIdle());
    EXPECT_EQ(coinsEarned(), 0);
    mabel->collectListActionReward();
    // The second call must find nothing left, so 40 coins arrive and not 80.
    mabel->collectListActionReward();
    EXPECT_EQ(coinsEarned(), 40);
    EXPECT_EQ(std::pair(started.count(), done.count()), std::pair(1, 1));
}

TEST_F(Jobs, ARewardThatWaitsIsSavedAndPaidWhenTheNextJobBegins)
{
    define("dance", Mabel, Alone, "", 1);
    define("visit", Mabel, Visit, Florist, 300);
    savedActions[City] = {entry(Mabel, 0, "dance")};
    // Listening begins before the launch, so an event posted while the job is restored would be
    // counted.
    const Heard done(Event::DoAction);
    begin();
    EXPECT_EQ(done.count(), 0) << "its end was announced before the restart";
    EXPECT_EQ(ownerView(Mabel)->getUncollectedAction(), job("dance"));
    EXPECT_EQ(people(City).savedListActions(), Value::array({entry(Mabel, 0, "dance")}));

    // Taking the next job pays the waiting 40 coins. The collect call after it must neither pay
    // again nor end the visit.
    give("visit");
    ownerView(Mabel)->collectListActionReward();
    EXPECT_EQ(coinsEarned(), 40);
    EXPECT_EQ(owner(Mabel)->getAction(), job("visit"));
    EXPECT_TRUE(playUntilStarted("visit"));
}

TEST_F(Jobs, ARepeatIsSavedWithItsWholeTimeWhileTheOwnerStillWalks)
{
    define("visit", Mabel, Visit, Florist, 3);
    begin();
    give("visit");
    ASSERT_TRUE(playUntilFinished("visit"));
    // Moved away from the shop, so that the walk still goes on after 1 second. The saved time must
    // then be the whole 3, not what the first visit left behind.
    stand(*ownerView(Mabel), 10);
    give("visit");
    game.wait(1);
    EXPECT_EQ(people(City).savedListActions(), Value::array({entry(Mabel, 3, "visit")}));
}

TEST_F(Jobs, AJobInItsLastSecondIsNotSavedAsFinished)
{
    define("dance", Mabel, Alone, "", 0.5);
    begin();
    give("dance");
    // Half a second is rounded up to 1, since a saved 0 would be restored as a finished job.
    EXPECT_EQ(people(City).savedListActions(), Value::array({entry(Mabel, 1, "dance")}));
}

TEST_F(Jobs, EachKindGoesOnAfterARestartWithoutStartingAgain)
{
    town[City].push_back("ac5321f299b50e0ff6463cf88c124b51");
    define("visit", "sal", Visit, Florist, 500);
    define("talk", Mabel, Talk, Fern, 500);
    define("dance", Aror, Alone, "", 500, Value::dictionary({{"stand_animation", "dancing-2"}}));
    // The first three entries are restored. Fern's names a job that belongs to sal, and the last
    // names an unknown owner and job; neither may take effect.
    savedActions[City] = {entry("sal", 100, "visit"), entry(Mabel, 100, "talk"), entry(Aror, 100, "dance"),
                          entry(Fern, 100, "visit"), entry("nobody", 100, "unknown")};
    const Heard started(Event::StartAction), done(Event::DoAction);
    begin();

    // The launch and the second that begin waits may use up part of the 100, hence a range from 96
    // to 100.
    EXPECT_NEAR(job("visit")->getTimeTillCompletion(), 98, 2);
    EXPECT_FALSE(ownerView("sal")->isVisible());
    EXPECT_FALSE(owner(Fern)->getCanInteract());
    EXPECT_FALSE(owner(Fern)->getAction());
    EXPECT_EQ(std::abs(ownerView(Mabel)->getX() - ownerView(Fern)->getX()), 45);
    EXPECT_EQ(ownerView(Aror)->getAnimNode()->getCurrentAnim(), "dancing-2");

    game.away(100);
    game.wait(0.1);
    // No start is announced for a restored job, only the three ends reached during the 100 seconds
    // away.
    EXPECT_EQ(std::pair(started.count(), done.count()), std::pair(0, 3));
    EXPECT_TRUE(owner(Fern)->getCanInteract());
}

TEST_F(Jobs, TheProtagonistIsRestoredIntoTheRegionOfTheJob)
{
    town[Forest] = {"honey"};
    define("visit", Aror, Visit, "honey", 500);
    // The entry stands under the forest, and that decides where the protagonist is placed.
    savedActions[Forest] = {entry(Aror, 100, "visit")};
    begin();
    EXPECT_EQ(everyone().controllerForCharacterKey(Aror), &people(Forest));
    EXPECT_FALSE(ownerView(Aror)->isVisible());
    EXPECT_EQ(people(Forest).savedListActions().size(), 1);
}

TEST_F(Jobs, AJobWhoseTargetIsElsewhereRunsInPlaceAndReleasesTheSpotlight)
{
    // This town has nothing in the forest, so the first two targets are out of reach, and "juggle"
    // is none of the usual types. Each job must still count its 2 seconds down on the spot.
    define("visit", Mabel, Visit, "honey", 2);
    define("talk", Mabel, Talk, "bea", 2);
    define("odd", Mabel, "juggle", "", 2);
    begin();
    for (const char* id : {"visit", "talk", "odd"}) {
        give(id);
        SpotLight::sharedLight().showSpotOnObject(ownerView(Mabel));
        const Point start = ownerView(Mabel)->getPosition();
        game.wait(1);
        EXPECT_EQ(ownerView(Mabel)->getPosition(), start) << id;
        EXPECT_FALSE(SpotLight::sharedLight().getSpotNode()) << id;
        game.wait(1.1);
        EXPECT_TRUE(job(id)->getFinished()) << id;
    }
}

TEST_F(Jobs, ATalkPartnerStaysInItsRegionAndKeepsItsOwnJob)
{
    define("talk", Mabel, Talk, Aror, 5);
    define("visit", Aror, Visit, Florist, 200);
    begin();
    give("talk");
    // While the talk holds Aror, a change of region must not take Aror along.
    WorldLayer::sharedWorldLayer().switchRegion(Forest);
    EXPECT_EQ(everyone().controllerForCharacterKey(Aror), &people(City));
    WorldLayer::sharedWorldLayer().switchRegion(City);

    // The visit is given while the talk still runs. The end of the talk must free the partner
    // without clearing this job, which then starts.
    give("visit");
    ASSERT_TRUE(playUntilFinished("talk"));
    EXPECT_EQ(owner(Aror)->getAction(), job("visit"));
    EXPECT_TRUE(playUntilStarted("visit"));
    EXPECT_TRUE(owner(Aror)->getCanInteract());
}

TEST_F(Jobs, AMissionOfferedDuringATalkShowsItsButtonAfterwards)
{
    define("talk", Mabel, Talk, Fern, 2);
    begin();
    const auto mission = makeMission(Fern, Fern);
    give("talk");
    owner(Fern)->triggerMission(mission);
    EXPECT_FALSE(ownerView(Fern)->getMissionButton()->isVisible());
    ASSERT_TRUE(playUntilFinished("talk"));
    EXPECT_TRUE(ownerView(Fern)->getMissionButton()->isVisible());
}

TEST_F(Jobs, AMissionReachesItsSubjectInAnotherRegion)
{
    town[Forest] = {"honey"};
    begin();
    const auto mission = makeMission(Mabel, "bea");
    owner(Mabel)->triggerMission(mission);
    EXPECT_FALSE(owner(Mabel)->canTriggerMission());
    // Selecting the initiator passes the mission to its subject: Mabel can take a new one, while
    // bea now holds this one and can trigger it.
    ownerView(Mabel)->selected();

    EXPECT_EQ(owner("bea")->getCurrentMission(), mission);
    EXPECT_TRUE(owner(Mabel)->canAcceptMission());
    EXPECT_TRUE(owner("bea")->canTriggerMission());
    EXPECT_FALSE(owner("bea")->canAcceptMission());
}

TEST_F(Jobs, AJobDoneAloneAlternatesItsAnimations)
{
    define("show", Mabel, Alone, "", 30,
           Value::dictionary({{"stand_animation", "hammering"}, {"walk_animation", "jumping"}}));
    begin();
    give("show");
    const auto& figure = *ownerView(Mabel)->getAnimNode();
    // The stand and walk animations take turns; the third entry shows that the first one comes
    // round again.
    for (const char* animation : {"hammering", "jumping", "hammering"})
        EXPECT_TRUE(game.waitUntil([&] { return figure.getCurrentAnim() == animation; }, 5)) << animation;
    ASSERT_TRUE(playUntilFinished("show"));
    EXPECT_EQ(ownerView(Mabel)->getStandingAnimation(), "breathing-2");
}

TEST_F(Jobs, FinishingAtOnceCostsAGemForEachStartedHour)
{
    define("dance", Mabel, Alone, "", 100000);
    begin();
    // The time left is cut to whole seconds, then rounded up to hours: 3600.9 makes 3600 and one
    // gem, 3601 makes two, and 0.5 makes 0 and is free.
    const struct {
        double secondsLeft;
        int cost;
    } cases[] = {{3600.9, 1}, {3601, 2}, {0.5, 0}};
    for (const auto& [secondsLeft, cost] : cases) {
        const int gems = wallet().getGems();
        give("dance");
        job("dance")->setTimeTillCompletion(secondsLeft);
        EXPECT_TRUE(job("dance")->completeInstantly());
        game.wait(0.05);
        EXPECT_TRUE(job("dance")->getFinished());
        EXPECT_FALSE(job("dance")->completeInstantly());
        EXPECT_EQ(gems - wallet().getGems(), cost);
    }

    // The cases above took 3 of the 10 gems. 100000 seconds are 27.8 hours, so 28 gems would be
    // due; the call is refused and the countdown simply goes on.
    give("dance");
    EXPECT_FALSE(job("dance")->completeInstantly()) << "28 gems are too many";
    game.wait(10);
    EXPECT_NEAR(job("dance")->getTimeTillCompletion(), 99990, 0.02) << "a long countdown does not drift";
}

TEST_F(Jobs, AStoryWaitsForItsDialogueAndCannotBeBoughtOff)
{
    define("toast", Aror, Talk, Mabel, 1, story);
    begin();
    stand(*ownerView(Aror), 50);
    give("toast");
    EXPECT_FALSE(job("toast")->completeInstantly()) << "on the way";
    ASSERT_TRUE(playUntilStarted("toast"));
    EXPECT_FALSE(job("toast")->completeInstantly()) << "while talking";
    // Three seconds exceed the duration of 1, yet the open dialogue keeps the story from
    // finishing, and meanwhile it is not saved.
    game.wait(3);
    EXPECT_FALSE(job("toast")->getFinished());
    EXPECT_EQ(people(City).savedListActions().size(), 0);

    tapThroughDialogue();
    EXPECT_TRUE(job("toast")->getFinished());
    EXPECT_FALSE(ownerView(Aror)->getUncollectedAction());
    EXPECT_EQ(wallet().getGems(), StartGems);
}

TEST_F(Jobs, AStoryWithNoDialogueLeftEndsByItsCountdownAndBringsTheHudBack)
{
    define("told-first", Mabel, Alone, "", 2, story);
    define("unwritten", Mabel, Alone, "", 2, Value::dictionary({{"story", "true"}, {"dialog", "missing"}}));
    define("silent", Mabel, Visit, Florist, 2, Value::dictionary({{"story", "true"}}));
    begin();
    for (const char* id : {"told-first", "unwritten", "silent"}) {
        give(id);
        // Returns at once when no dialogue is open, so the same steps serve all three jobs.
        tapThroughDialogue();
        EXPECT_TRUE(playUntilFinished(id)) << id;
        game.wait(1);
        EXPECT_TRUE(findTarget("control:cid-hudbutton-store")) << id;
    }
}

} // namespace
} // namespace aror
