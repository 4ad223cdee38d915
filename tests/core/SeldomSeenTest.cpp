// What ordinary play seldom or never reaches.
#include "buildings/BuildingMasterController.h"
#include "buildings/BuildingModel.h"
#include "core/GameApp.h"
#include "core/RecordIds.h"
#include "core/SplashLayer.h"
#include "core/WorldLayer.h"
#include "map/AnimationNode.h"
#include "map/MaskingNode.h"
#include "map/MaskingNodev2.h"
#include "missions/TutorialManager.h"
#include "support/GameTest.h"

namespace aror {
namespace {

using SeldomSeenTest = GameTest;

// Counts ends by name. Asking for a name that has not ended creates it with a count of zero, so
// the waiting conditions can read it at once.
struct EndCounter final : AnimationNodeDelegate {
    void animNodeFinishedAnimation(const std::string& name) override { ++ends[name]; }

    std::map<std::string, int> ends;
};

TEST_F(SeldomSeenTest, AFigureTellsOfAnAnimationsEndAndReturnsToItsDefault)
{
    launch(fixture("level-2.json"));
    const auto counter = std::make_shared<EndCounter>();
    const auto figure = AnimationNode::createWithType(AnimType::Skeleton, "owners", "owners", "aror");
    WorldLayer::sharedWorldLayer().add(figure);
    figure->setDelegate(counter);

    EXPECT_TRUE(figure->playAnimation("breathing"));
    // It is already playing, so the repeated request is turned down.
    EXPECT_FALSE(figure->playAnimation("breathing"));
    // Passing false lets the animation end, after which the figure returns to breathing by itself.
    EXPECT_TRUE(figure->playAnimation("hammering", false));
    ASSERT_TRUE(game.waitUntil([&] { return figure->getCurrentAnim() == "breathing"; }));
    EXPECT_EQ(counter->ends["hammering"], 1);

    const auto dog = AnimationNode::createWithType(AnimType::Frame, "biscuit", "biscuit");
    WorldLayer::sharedWorldLayer().add(dog);
    dog->setDelegate(counter);
    dog->playAnimation("no such section");
    ASSERT_TRUE(game.waitUntil([&] { return counter->ends["Breathing"] > 0; }));
    // The capital B keeps this count apart from the figure's breathing. The wait ends at the first
    // count above zero, yet two ends are already told by then.
    EXPECT_EQ(counter->ends["Breathing"], 2);
}

TEST_F(SeldomSeenTest, AMaskCutsANodeToItsShape)
{
    launch(fixture("level-2.json"));
    game.window();
    const auto mask = Sprite::create("ui2-hud-coin-icon.png");
    // Magenta is easy to tell from the city's own colours when the pixels are counted.
    const auto masked =
        MaskingNode::createWithMaskSprite(ColorLayer::create({255, 0, 255, 255}, {400, 400}), mask, {-200, -200}, 1);
    WorldLayer::sharedWorldLayer().add(masked, screenCentre(), 100000);
    masked->update(0);

    const Image shot = game.picture();
    const auto shown = std::ranges::count_if(shot.pixels, [](Color c) { return c.r > 250 && c.g < 5 && c.b > 250; });
    // The picture is measured in pixels and the mask in points, so the mask's area is multiplied
    // by this factor twice. At 2 pixels a point, a mask of 50 x 50 points covers 10000 pixels.
    const double pixelsAPoint = shot.width / screenWidth();
    const double covered = static_cast<double>(shown) / (mask->width() * mask->height() * pixelsAPoint * pixelsAPoint);
    // The coin is round.
    EXPECT_GT(covered, 0.4);
    // A full circle fills about 0.79 of its square; a share near 1 would mean that the corners
    // were not cut off.
    EXPECT_LT(covered, 0.9);

    // Without a mask or a node there is nothing to create. A node taken away later must not upset
    // the next update either.
    EXPECT_FALSE(MaskingNode::createWithMaskSprite(ColorLayer::create({}, {10, 10}), nullptr, {}, 1));
    EXPECT_FALSE(MaskingNode::createWithMaskSprite(nullptr, mask, {}, 1));
    masked->setOriginalNode(nullptr);
    masked->update(0);

    EXPECT_TRUE(std::make_shared<MaskingNodev2>()->init("ui2-hud-gems-icon.png", "ui2-hud-coin-icon.png"));
    EXPECT_FALSE(std::make_shared<MaskingNodev2>()->init("absent.png", "ui2-hud-coin-icon.png"));
}

TEST_F(SeldomSeenTest, TheRatingPromptWaitsTwoDaysMoreAfterLaterAndEndsWithRate)
{
    launch(withValueAt(fixture("level-2.json"), "savegamerev", "5"));
    GameApp& app = GameApp::sharedApplication();
    // The clock is moved in seconds, so a day is 86400.
    constexpr double Day = 24 * 60 * 60;
    EXPECT_FALSE(app.shouldPromptForRating());
    game.moveClock(3 * Day);
    EXPECT_TRUE(app.shouldPromptForRating());

    WorldLayer::sharedWorldLayer().promptForRating();
    ASSERT_TRUE(play("press \"Later\"\nwait-for-no \"Later\""));
    // Later takes effect at once, although the first waiting time has already passed.
    EXPECT_FALSE(app.shouldPromptForRating());
    game.moveClock(2 * Day);
    EXPECT_TRUE(app.shouldPromptForRating());

    WorldLayer::sharedWorldLayer().promptForRating();
    ASSERT_TRUE(play("press \"Rate\"\nwait-for-no \"Later\""));
    EXPECT_FALSE(app.shouldPromptForRating());
    // Counts over both prompts, so Later must not have opened an address.
    EXPECT_EQ(game.countInRecord("open | "), 1);
}

TEST_F(SeldomSeenTest, ATouchStopsTheIntroAndItsEndBringsTheCity)
{
    launch(fixture("level-2.json"));
    const auto splash = SplashLayer::create();
    const auto intro = Scene::create();
    intro->add(splash);
    director().replaceScene(intro);
    game.frame();
    game.tap(screenCentre());
    EXPECT_EQ(countInLog("stopMovie"), 1);

    // The tap asks for the movie to stop; the end callback, made by hand here, is what leads on to
    // the city.
    splash->moviePlayerFinishedPlayback();
    EXPECT_TRUE(play("wait-for control:cid-hudbutton-store"));
}

TEST_F(SeldomSeenTest, CinematicModeHoldsTheStreetStillUntilItEnds)
{
    launch(fixture("full-city.json"));
    WorldLayer& world = WorldLayer::sharedWorldLayer();
    ASSERT_TRUE(play("close-all"));
    // Read after the windows are closed, so that none of them can swallow the drag and make the
    // street seem held.
    const float offset = world.getWorldOffset();

    world.enableCinematicMode();
    ASSERT_TRUE(play("wait 1.5s\ndrag 400 200 200 200"));
    EXPECT_EQ(world.getWorldOffset(), offset);

    // The same drag now has to move the street, which proves that it was the mode, and not a
    // useless drag, that kept the offset equal before.
    world.disableCinematicMode();
    ASSERT_TRUE(play("wait 1.5s\nexpect control:cid-hudbutton-store\ndrag 400 200 200 200"));
    EXPECT_GT(world.getWorldOffset(), offset);
}

TEST_F(SeldomSeenTest, TheScriptedStartBuildsTwoShopsAndOpensTheFirstStep)
{
    launch();
    WorldLayer::sharedWorldLayer().beginWithTutorial();
    // No frame is run between the start and this check, so both shops must be finished by the call
    // itself and not by a building time that runs out.
    for (const char* shop : {RecordId::FirstBusiness, RecordId::SecondBusiness}) {
        const auto model = BuildingMasterController::sharedController().getModelForKey(shop);
        EXPECT_TRUE(model && model->isConstructed()) << shop;
    }
    ASSERT_TRUE(play("wait-for \"this is Fern\""));
    EXPECT_EQ(TutorialManager::defaultManager().getStepNumber(), 1);
}

TEST_F(SeldomSeenTest, EachAbsenceSchedulesTheRemindersOnceAndEachReturnCancelsThem)
{
    launch(fixture("level-2.json"));
    // Launching may cancel reminders too, so the returns are counted from here.
    const int cancelled = game.countInRecord("unscheduleAllNotifications");
    game.away(10);
    game.away(10);
    // Two absences with three reminders each make 6. The one due after 86400 seconds, a day,
    // appears once for each absence.
    EXPECT_EQ(game.countInRecord("scheduleNotification | inactivity"), 6);
    EXPECT_EQ(game.countInRecord("Pellowick misses you! | notif.caf | 0 | 86400"), 2);
    EXPECT_EQ(game.countInRecord("unscheduleAllNotifications"), cancelled + 2);
}

} // namespace
} // namespace aror
