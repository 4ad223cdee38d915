/*
 * Runs the tutorial on step lists written by the test, or on the starter city's own, and checks
 * what moves it on, what it disables and what it gives back at the end. Steps go into the tutorial
 * document first; then the town opens, the manager loads them and jumps to step 1, and the HUD
 * starts showing them. After that, taps and posted events carry the tutorial forward, and the
 * tests follow it by the name of the current step.
 */
#include "buildings/BuildingModel.h"
#include "core/Events.h"
#include "map/Region.h"
#include "missions/MissionTest.h"
#include "missions/Objective.h"
#include "missions/TutorialLayer.h"
#include "missions/TutorialManager.h"
#include "missions/Whereabouts.h"
#include "ui/ControlsManager.h"
#include "ui/DialogueBox.h"
#include "ui/HUD.h"

namespace aror {
namespace {

class TutorialTest : public MissionTest {
protected:
    void begin(const std::vector<Value>& steps)
    {
        Value data = Value::dictionary();
        // Steps are filed under their names, so their order in the list has no effect.
        for (const Value& step : steps)
            data.set(step["name"].text(), step);
        setDocument("tutorial", with({{"data", data}}));
        begin();
    }

    void begin()
    {
        // The order matters: the town has to be running before the steps are loaded, and they have
        // to be loaded before one can be jumped to. The last second lets a step without a delay
        // appear.
        openTown();
        tutorial().load();
        tutorial().jumpToStep(1);
        HUD::commonHUD().beingTutorial();
        game.wait(1);
    }

    static TutorialManager& tutorial() { return TutorialManager::defaultManager(); }
    static TutorialLayer& layer() { return *tutorial().getTutorialLayer(); }
    static std::string step() { return tutorial().getStepInfo()["name"].text(); }

    static bool isEnabled(std::string_view id)
    {
        // Holds for menu items alone; the cast gives null for other controls, so a caller going
        // through all of them checks the kind first.
        return as<MenuItem>(ControlsManager::defaultManager().getRegisteredControls().get(id))->isEnabled();
    }
};

// The steps run as 1, 10, 2, which is the order of their names as text, neither by number nor as
// listed.
TEST_F(TutorialTest, EachStepWaitsForItsControlOrEventAndTheEndGivesAllBack)
{
    changeSave("regions.0b5cc5.buildings.131f40", with({{"id", Condos}, {"state", 2}}));
    changeSave("regions.0b5cc5.characters", {});
    changeSave("regions.0b5cc5.buildings.117721.workers", {});
    begin({with({{"name", 2}, {"stepEvent", "residenceTap"}, {"swallowTouches", 1}}),
           with({{"name", 10}, {"disableControls", 1}, {"enabledControls", R"(["cid-hudbutton-store"])"}}),
           with({{"name", 1},
                 {"disableControls", 1},
                 {"enabledControls", "not JSON"},
                 {"stepEvent", "simpleTap"},
                 {"swallowTouches", 1}})});
    // A list of enabled controls that cannot be parsed enables nothing, so the store button is off
    // with the rest.
    EXPECT_FALSE(isEnabled("cid-hudbutton-store"));
    // The step waits for a plain tap, and a different event leaves it where it is.
    postValue(Event::WorldEventReceived, WorldEvent::BusinessTap);
    EXPECT_EQ(step(), "1");

    ASSERT_TRUE(play("tap 300 250 \n wait 1s"));
    EXPECT_EQ(step(), "10");
    // Step 10 names no event: tapping the control that it enables is what completes it.
    ASSERT_TRUE(play("tap control:cid-hudbutton-store \n wait 1s"));
    EXPECT_EQ(step(), "2");
    HUD::commonHUD().closeAllOverlays();

    // The tap goes through to the building as well: it ends the last step and also leaves the
    // condos constructed.
    ASSERT_TRUE(play("wait 1s \n tap object:131f40"));
    EXPECT_TRUE(isConstructed(Condos));
    EXPECT_FALSE(tutorial().tutorialActive());
    EXPECT_FALSE(layer().getParent());
    for (const auto& [id, control] : ControlsManager::defaultManager().getRegisteredControls())
        EXPECT_TRUE(!as<MenuItem>(control) || isEnabled(id)) << id;
    EXPECT_EQ(game.saved()["savegamerev"].toInt(), 2);
    EXPECT_EQ(game.countInRecord("Tutorial Completed"), 1);
}

TEST_F(TutorialTest, AStepAppearsAfterItsDelayAndTheFirstTapOnlyFinishesItsText)
{
    begin({with({{"name", 1},
                 {"delay", 2},
                 {"stepEvent", "simpleTap"},
                 {"swallowTouches", 1},
                 {"hasText", 1},
                 {"text", std::string(200, 'a')},
                 {"textPosition", "{240, 160}"},
                 {"hasPointer", 1},
                 {"pointerPosition", "{480, 80}"},
                 {"scalePosition", 1},
                 {"pointerRotation", 90}})});
    // One of the two seconds of delay has passed in begin(), so the step is not there yet: its
    // text is left of the screen, its pointer has no size, and this tap must not count.
    game.tap(screenCentre());
    EXPECT_LT(layer().getTextBox()->getX(), 0);
    EXPECT_EQ(layer().getPointer()->getScale(), 0);

    game.wait(2);
    EXPECT_EQ(layer().getTextBox()->getPosition(), screenCentre());
    // Positions are given for a screen of 480 by 320 measured from the bottom. So 480 becomes the
    // full width, and 80 of 320 from below becomes three quarters of the height from above.
    EXPECT_NEAR(layer().getPointer()->getX(), screenWidth(), 0.1) << "in points, whatever the screen's pixels";
    EXPECT_NEAR(layer().getPointer()->getY(), screenHeight() * 0.75 - 4, 4.1);
    // The 200 letters are still being written out, so this tap completes the text; the next one
    // ends the step.
    game.tap(screenCentre());
    EXPECT_TRUE(tutorial().tutorialActive());
    game.tap(screenCentre());
    EXPECT_FALSE(tutorial().tutorialActive());
}

TEST_F(TutorialTest, TheStarterCitysStepsCanBeTappedThrough)
{
    // Installs no steps of its own, so these are the ones that the starter city brings.
    begin();
    const auto readAndTap = [this](const std::string& target) {
        // Four seconds let a step appear and its text finish, so that one tap is enough. Turning
        // to Mabel each time makes the same screen point meet the same part of the town.
        game.wait(4);
        regionOnScreen().switchToGameObject(findCharacterView(Mabel));
        return play("tap " + target);
    };
    const std::string sky = "120 170";
    for (const std::string& target : {sky, sky, std::string("object:0cac0b"), sky, sky})
        ASSERT_TRUE(readAndTap(target)) << step();
    ASSERT_TRUE(readAndTap("control:cid-hudbutton-store"));
    // The tap before opened the store, which would otherwise take the tap on the sky.
    HUD::commonHUD().closeAllOverlays();
    ASSERT_TRUE(readAndTap(sky));
    EXPECT_FALSE(tutorial().tutorialActive());
}

TEST_F(TutorialTest, OnlyTheFirstObjectivesRewardIsShownLate)
{
    begin({with({{"name", 1}})});
    // A reference to the live list, so each size below is the current one.
    const auto& popups = HUD::commonHUD().getOverLayArray();
    const auto complete = [](int showsReward) {
        // No count is given, so a single step of progress completes the objective.
        Objective::create(with({{"otype", "earn-coins"}, {"showReward", showsReward}}))->updateProgress();
    };
    complete(0);
    complete(1);
    // The first asks for no popup, and the second's is held back for the moment.
    EXPECT_EQ(popups.size(), 0u);
    game.wait(1.1);
    complete(1);
    // The late popup and the immediate one of the third objective make 2; the objective with 0
    // never adds any.
    EXPECT_EQ(popups.size(), 2u);
}

} // namespace
} // namespace aror
