/*
 * Leads the player through the tutorial's steps. init() creates the overlay and the observers, and
 * load() reads the steps; both must come before jumpToStep(). From there nextStep() either enters
 * the following step, handing its data to the overlay and restricting the controls, or finishes
 * after the last one. A press of an allowed control or a matching world event calls nextStep()
 * again. stepNumber tells whether a tutorial is running, and stepInfo whether a step has been
 * opened that still needs its analytics event ended.
 */
#include "missions/TutorialManager.h"

#include "characters/CharacterController.h"
#include "characters/CharacterModel.h"
#include "characters/OwnerView.h"
#include "core/Events.h"
#include "core/GameState.h"
#include "core/JsonHelper.h"
#include "core/RecordIds.h"
#include "core/TouchDBHelper.h"
#include "map/Region.h"
#include "missions/TutorialLayer.h"
#include "missions/Whereabouts.h"
#include "platform/QVAnalytics.h"
#include "ui/ControlsManager.h"
#include "ui/HUD.h"

namespace aror {
namespace {

constexpr const char* StepEvent = "Tutorial Step";
// The step that introduces the objectives.
constexpr int ObjectivesStep = 33;

void makeInteractive(const std::string& characterKey)
{
    if (const auto model = regionOnScreen().getCharacterController()->getModelForKey(characterKey))
        model->setCanInteract(true);
}

// Sets both tutorial owners free to interact, then cheers up the second and deselects it if it has
// a view in the region on screen.
void dismissCast()
{
    makeInteractive(RecordId::FirstTutorialOwner);
    makeInteractive(RecordId::SecondTutorialOwner);
    const CharacterController& people = *regionOnScreen().getCharacterController();
    if (const auto owner = as<OwnerView>(people.getViewForKey(RecordId::SecondTutorialOwner))) {
        owner->setMood("happy");
        owner->deselected();
    }
}

} // namespace

TutorialManager& TutorialManager::defaultManager()
{
    return singleton<TutorialManager>();
}

void TutorialManager::init()
{
    tutorialLayer = TutorialLayer::create();
    observe(MenuItemActivated, &TutorialManager::controlActivated);
    observe(Event::WorldEventReceived, &TutorialManager::recivedEvent);
}

void TutorialManager::load()
{
    steps = TouchDBHelper::sharedHelper().getDictionaryForKey("tutorial")["data"].members().values();
    // As texts, "10" comes before "2", so numbers in the names need leading zeros, such as "02",
    // to run in counting order.
    std::ranges::stable_sort(steps, {}, [](const Value& step) { return step["name"].text(); });
}

void TutorialManager::jumpToStep(int number)
{
    logEvent("Tutorial Started");
    // One less than the wanted step, because nextStep() adds it back: 33 is stored as 32. Anything
    // below 1 starts at the first step.
    stepNumber = std::max(number, 1) - 1;
    nextStep();
}

void TutorialManager::nextStep()
{
    // Ends the timed event of the step being left. On a fresh start there is none, as finish()
    // empties stepInfo.
    if (stepInfo)
        QV::QVAnalytics::sharedInstance().endEvent(StepEvent);
    ++stepNumber;
    tutorialLayer->setVisible(true);
    // With 40 steps, moving on from step 40 makes the number 41, which is no longer active, and so
    // the tutorial finishes.
    if (tutorialActive())
        enterStep();
    else
        finish();
}

void TutorialManager::enterStep()
{
    stepInfo = steps[stepNumber - 1];
    QV::QVAnalytics::sharedInstance().logEvent(StepEvent, Value::dictionary({{"name", stepInfo["name"]}}), true);
    tutorialLayer->resetWithData(stepInfo);
    restrictControls();
    // The owner who speaks must accept the tap that this step waits for.
    if (stepInfo["stepEvent"].text() == WorldEvent::OwnerTap)
        makeInteractive(stepInfo["dialog_character"].text());

    // The later steps each call off the twiddling, so it also stops after a jump past the step
    // that starts it.
    if (stepNumber == ObjectivesStep)
        HUD::commonHUD().twiddleObjectivesButton();
    else if (stepNumber > ObjectivesStep)
        HUD::commonHUD().untwiddleObjectivesButton();
}

// A step that does not disable controls leaves them as the step before it did.
void TutorialManager::restrictControls()
{
    // With an empty list no control is allowed, so a step that restricts nothing cannot be ended
    // by pressing one.
    enabledControls.clear();
    if (!stepInfo["disableControls"].toBool())
        return;
    enabledControls = JsonHelper::parseTextList(stepInfo["enabledControls"].text());
    for (const auto& control : ControlsManager::defaultManager().getRegisteredControls().values())
        disableTest(control);
}

void TutorialManager::finish()
{
    GameState::sharedState().save();
    tutorialLayer->removeFromParent();
    stepNumber = 0;
    stepInfo = {};
    for (const auto& control : ControlsManager::defaultManager().getRegisteredControls().values())
        if (const auto button = as<MenuItem>(control))
            button->setEnabled(true);
    dismissCast();
    logEvent("Tutorial Completed");
}

bool TutorialManager::allows(const Node& control) const
{
    return !control.getUserText().empty() && std::ranges::count(enabledControls, control.getUserText()) > 0;
}

bool TutorialManager::disableTest(const Ref<Node>& control) const
{
    // A control without a name counts as forbidden, but its button is left as it is.
    if (!control || control->getUserText().empty())
        return true;
    if (const auto button = as<MenuItem>(control))
        button->setEnabled(allows(*control));
    return !allows(*control);
}

void TutorialManager::controlActivated(Node& control)
{
    // enabledControls outlives finish(). Without the check for an active tutorial, a later press
    // of a control still listed would begin the steps again from the first.
    if (tutorialActive() && allows(control))
        nextStep();
}

void TutorialManager::recivedEvent(const Notification& posted)
{
    // A step that names no event is not ended by any world event.
    if (tutorialActive() && stepInfo.has("stepEvent") && stepInfo["stepEvent"] == posted.value)
        nextStep();
}

} // namespace aror
