/*
 * Plays the opening missions up to some point by script, then leaves the usual path by gaining
 * experience early, opening a popup or moving a mission, and checks that the map is not left
 * locked. Launching reads the documents, so changes to them come before playFirstMissions. The
 * scripts build on each other: the first ride needs the first buildings. Most state is read from
 * the game's shared objects, and the level from the saved game too.
 */
#include "missions/OnboardingManager.h"

#include "characters/CharacterController.h"
#include "characters/OwnerModel.h"
#include "characters/OwnerView.h"
#include "characters/ProtagonistController.h"
#include "characters/WorkerFactory.h"
#include "core/User.h"
#include "map/Region.h"
#include "missions/Whereabouts.h"
#include "support/GameTest.h"
#include "ui/HUD.h"
#include "ui/HintsLayer.h"
#include "ui/IdleEarningPopup.h"
#include "ui/SpotLight.h"
#include "ui/UIOverlay.h"

namespace aror {
namespace {

// The ways to level 2 that the starter city does not take; tests/play/onboarding.play takes the one that it does.
class OnboardingManagerTest : public GameTest {
protected:
    void playFirstMissions()
    {
        launch();
        ASSERT_TRUE(play("include parts/first-buildings.play"));
    }

    void levelUp(int experience)
    {
        // A new level brings up overlays, which would cover what the test looks at next, so they
        // are closed at once.
        User::defaultUser().gainXP(experience);
        HUD::commonHUD().closeAllOverlays();
    }

    // Gathers the signs of a finished onboarding: level 2 or more in the save, workers arriving,
    // the protagonist open to taps, and neither spotlight nor hint left.
    void expectMapHandedOver()
    {
        EXPECT_GE(game.saved()["user"]["level"].toInt(), 2);
        EXPECT_FALSE(WorkerFactory::defaultFactory().getPaused());
        EXPECT_TRUE(protagonist().getOwnerModel()->getCanInteract());
        EXPECT_FALSE(SpotLight::sharedLight().getSpotNode());
        EXPECT_FALSE(isOnScreen("\"Tap on the Mission icon\""));
    }

    static OwnerView& protagonist() { return *ProtagonistController::sharedController().getView(); }
};

TEST_F(OnboardingManagerTest, ALeapToLevelThreeEndsItAndClearsItsSpotlight)
{
    playFirstMissions();
    ASSERT_TRUE(play(R"(press hint
                        include parts/first-ride.play
                        wait-for "Tap on the Mission icon")"));
    // Confirms that the map is locked at this point; without it the final check could pass though
    // nothing had been undone.
    ASSERT_FALSE(protagonist().getOwnerModel()->getCanInteract());
    // The 150 points skip level 2 entirely, so the end cannot depend on meeting that level
    // exactly.
    levelUp(150);
    ASSERT_EQ(User::defaultUser().getLevel(), 3);
    expectMapHandedOver();
}

TEST_F(OnboardingManagerTest, TheMissionIconsLineGoesAndComesBackWithItsHand)
{
    playFirstMissions();
    ASSERT_TRUE(play(R"(press hint
                        include parts/first-ride.play
                        wait-for "Tap on the Mission icon")"));
    // As when the player comes back to shops that have earned meanwhile.
    HUD::commonHUD().overlayNeedsDisplay(IdleEarningPopup::create(120));
    // The hint has to leave while the popup covers it and return with its hand once the popup is
    // closed.
    EXPECT_TRUE(play(R"(wait-for "Welcome Back"
                        expect-no "Tap on the Mission icon"
                        press "Cool!"
                        wait-for "Tap on the Mission icon"
                        expect hint)"));
}

TEST_F(OnboardingManagerTest, APlayerWhoIsAtLevelTwoBeforeTheRideIsNotLockedAfterIt)
{
    playFirstMissions();
    User::defaultUser().gainXP(40);
    // Takes away just the topmost overlay, which the new level brought; closing all of them would
    // also remove the one whose "Start" is pressed next.
    HUD::commonHUD().getOverLayArray().back()->remove();
    ASSERT_TRUE(play(R"(press "Start"
                        wait-for "Tap on the worker")"));
    EXPECT_EQ(game.saved()["user"]["level"].toInt(), 2);
    EXPECT_EQ(regionOnScreen().getCharacterController()->getAllWorkers().size(), 1u);

    ASSERT_TRUE(play("include parts/first-ride.play \n wait 5s"));
    expectMapHandedOver();
}

TEST_F(OnboardingManagerTest, WithoutAFourthMissionNothingIsLocked)
{
    // Moves the fourth mission up to level 2, so at level 1 there is none to point at after the
    // ride. This has to precede the launch.
    changeDocument("missionsequence", "data.m04-dream-job.level", 2);
    playFirstMissions();
    ASSERT_TRUE(play("press hint \n include parts/first-ride.play \n wait 10s"));
    // Checked before the level rises: the ride alone must not lock anything here.
    EXPECT_TRUE(protagonist().getOwnerModel()->getCanInteract());
    EXPECT_FALSE(SpotLight::sharedLight().getSpotNode());

    levelUp(20);
    // The mission's button appears some time after the new level, so the test waits for it and
    // lets one more second pass in which a late lock would show.
    ASSERT_TRUE(game.waitUntil([] { return protagonist().getMissionButton()->isShowing(); }));
    game.wait(1);
    expectMapHandedOver();
}

} // namespace
} // namespace aror
