/*
 * Sets up a button that starts hidden, with a dial and a number on top. refresh() updates only
 * those two and leaves the button's own visibility to others.
 */
#include "ui/ObjectivesButton.h"

#include "missions/ObjectivesManager.h"
#include "ui/ControlsManager.h"
#include "ui/HUD.h"

namespace aror {

void ObjectivesButton::init()
{
    HUDButton::init(weakCall(&HUD::commonHUD(), &HUD::showObjectives), "ui2-hud-alert-tab.png",
                    "ui2-hud-alert-tab-overlay.png");
    addSprite("ui2-hud-alert-tab-shine.png");
    setIcon("ui-hud-objectives-icon.png");
    setHideForTutorial(true);
    setVisible(false);
    ControlsManager::defaultManager().registerControl(refTo(this), "cid-notifbutton-objectives");

    countDial = add(Sprite::create("ui2-hud-alert-count-dial.png"), {40, 34});
    countDial->runAction(act::forever(act::sequence({act::scaleTo(0.2, 1.2f), act::scaleTo(0.1, 1), act::delay(1.5)})));
    countDial->setVisible(false);
    countLabel = add(Label::trueType("0", "Arial", 8), {40, 34});
    countLabel->setVisible(false);
}

void ObjectivesButton::refresh()
{
    // With nothing completed both dial and number disappear, so "0" is never seen.
    const int completed = ObjectivesManager::sharedManager().getCompletedObjectives();
    countDial->setVisible(completed > 0);
    countLabel->setVisible(completed > 0);
    countLabel->setText(std::to_string(completed));
}

void ObjectivesButton::twiddle()
{
    // Three swings of 0.2 seconds, 0.1 back to upright and 1.5 of rest make a cycle of 2.2 seconds
    // that runs until untwiddle().
    const auto shake = act::repeat(act::sequence({act::rotateTo(0.1, 10), act::rotateTo(0.1, -10)}), 3);
    runAction(act::forever(act::sequence({shake, act::rotateTo(0.1, 0), act::delay(1.5)})));
}

void ObjectivesButton::untwiddle()
{
    // Stopping can catch the button tilted, hence the reset below. The dial's pulse is an action
    // of its own node and goes on.
    stopAllActions();
    setRotation(0);
}

} // namespace aror
