/*
 * Shows one tutorial step at a time and turns taps into progress. resetWithData() throws away the
 * last step's nodes and builds the pointer and the text box, which both stay out of sight until
 * the step's delay is over. A touch first completes text that is still being typed; otherwise it
 * is posted as a simple tap and then forwarded to the building or character that the step is
 * about. Apart from the steps, the layer listens for completed objectives and puts up their reward
 * popups.
 */
#include "missions/TutorialLayer.h"

#include "buildings/BuildingController.h"
#include "buildings/BuildingModel.h"
#include "buildings/BusinessView.h"
#include "buildings/ResidenceView.h"
#include "characters/CharacterController.h"
#include "characters/CharacterFactory.h"
#include "characters/CharacterMasterController.h"
#include "characters/OwnerModel.h"
#include "characters/OwnerView.h"
#include "characters/WorkerFactory.h"
#include "characters/WorkerView.h"
#include "core/Events.h"
#include "core/GameUtils.h"
#include "core/TouchPriorities.h"
#include "map/Region.h"
#include "missions/Objective.h"
#include "missions/Whereabouts.h"
#include "panels/characters/ObjectiveRewardPopup.h"
#include "ui/DialogueBox.h"
#include "ui/HUD.h"

#include <utility>

namespace aror {
namespace {

// Steps give their places on a screen of this size.
constexpr Size ReferenceScreen{480, 320};
constexpr double AppearTime = 0.5;

// From "{x, y}" to how far that is from the middle of the reference screen.
Point offCentre(const Value& place)
{
    const std::string_view text = place.text();
    const Point point = text.starts_with('{') ? GameUtils::PointFromString(text.substr(1)) : Point{};
    return point - ReferenceScreen.centre();
}

// Turns an offset on the reference screen into the same fraction of the real one: 60 of 480 is an
// eighth of the width, so 120 on a screen 960 wide.
Point scaledToScreen(Point offset)
{
    return screenSize().at({offset.x / ReferenceScreen.width, offset.y / ReferenceScreen.height});
}

Ref<AnimationNode> characterPortrait(const std::string& key, const std::string& mood)
{
    auto figure = CharacterFactory::defaultFactory().getAnimNodeForCharacter(key);
    if (figure) {
        // A skeleton has no size of its own to be centred by.
        if (figure->getSkeleton())
            figure->setContentSize({60, 80});
        figure->playAnimation("breathing");
        CharacterFactory::setMoodForAnimNode(mood, figure);
    }
    // The speaker's figure on the map takes on the same mood as the portrait, even if no portrait
    // could be made.
    if (const auto onMap = as<CharacterView>(findCharacterView(key)))
        CharacterFactory::setMoodForAnimNode(mood, onMap->getAnimNode());
    return figure;
}

Ref<AnimationNode> firstWorkerPortrait()
{
    const auto workers = CharacterMasterController::sharedController().getAllWorkers();
    // Before any worker has been hired, a generic one does the talking.
    auto figure =
        workers.empty() ? WorkerFactory::getGenericWorker() : WorkerFactory::getAnimNodeForWorker(workers.front());
    figure->setContentSize({60, 85});
    figure->playAnimation("breathing");
    return figure;
}

Ref<Node> portraitFor(const Value& step)
{
    const std::string& speaker = step["dialog_character"].text();
    const auto figure = speaker.empty() ? firstWorkerPortrait() : characterPortrait(speaker, step["mood"].text());
    if (figure) {
        figure->setScale(1.5f);
        figure->setAnchor(Anchor::Centre);
    }
    return figure;
}

void tapBuilding(const Ref<BuildingView>& view)
{
    if (!view)
        return;
    // A building that waits to be revealed is completed by the tap first, and then selected like
    // any other.
    if (const auto model = as<BuildingModel>(view->getModel());
        model && model->getState() == BuildingState::ReadyToReveal) {
        audio().playEffect("Reveal.caf");
        model->constructionCompleted(false);
    }
    view->selected();
    centreOn(view, regionOnScreen(), false);
}

void tapOwner(const Ref<OwnerView>& view)
{
    // The trays close even if the tap missed the owner.
    regionOnScreen().getBuildingController()->hideAllTrays();
    if (!view)
        return;
    view->getOwnerModel()->setCanInteract(true);
    view->selected();
    centreOn(view, regionOnScreen(), false);
}

} // namespace

void TutorialLayer::init()
{
    listenForTouches(Priority::Tutorial);
    observe(Event::ObjectiveComplete, &TutorialLayer::objectiveCompleted);
}

void TutorialLayer::resetWithData(const Value& step)
{
    // The old nodes go first, and the references to them are dropped, so that a step without a
    // pointer or box does not go on using the last one's.
    removeAllChildren();
    pointer = nullptr;
    textBox = nullptr;
    stepEvent = step["stepEvent"].text();
    swallowTouches = step["swallowTouches"].toBool();
    // Set before the nodes are added, since both time their entrance by it. A negative delay
    // counts as none.
    delay = std::max(0.f, step["delay"].toFloat());

    // The pointer comes before the text box, which checks for it when choosing whether to show its
    // arrow.
    if (step["hasPointer"].toBool())
        addPointer(step);
    if (step["hasText"].toBool())
        addTextBox(step);
    // A countdown left from the step before would otherwise end this step's delay too early.
    unschedule(&TutorialLayer::resetDelay);
    scheduleOnce(&TutorialLayer::resetDelay, delay);
}

void TutorialLayer::addPointer(const Value& step)
{
    // The pointer's y counts downwards.
    const Point given = offCentre(step["pointerPosition"]);
    const Point offset{given.x, -given.y};
    const float angle = step["pointerRotation"].toFloat();
    // Rotation runs clockwise but the maths runs anticlockwise, hence the minus signs. The pointer
    // bobs 8 points the way it is turned: at 90 degrees that is (0, -8), straight down.
    const auto poke = act::moveBy(0.4, Point{std::cos(radians(-angle)), std::sin(radians(-angle))} * 8);

    pointer = add(Sprite::create("ui-overlay-pointer.png"),
                  screenCentre() + (step["scalePosition"].toBool() ? scaledToScreen(offset) : offset));
    pointer->setRotation(angle);
    // It starts at no size and grows to full size after the delay, while the bobbing runs from the
    // beginning.
    pointer->setScale(0);
    pointer->runAction(act::forever(act::sequence({poke, act::reverse(poke)})));
    pointer->runAction(act::sequence({act::delay(delay), act::scaleTo(AppearTime, 1)}));
}

// It waits beside the screen, on its portrait's side, and starts typing once it has slid in.
void TutorialLayer::addTextBox(const Value& step)
{
    // A step that does not mention a side has its portrait on the left.
    const bool left = !step.has("left") || step["left"].toBool();
    const Point place = screenCentre() + scaledToScreen(offCentre(step["textPosition"]));
    textBox = add(DialogueBox::create(step["text"].text(), portraitFor(step), left, true),
                  Point{left ? -500 : screenWidth() + 500, place.y});
    textBox->setShowArrow(!pointer);
    // Drops what the box has scheduled for itself, leaving the typing to the call at the end of
    // the sequence.
    textBox->unscheduleAll();
    textBox->runAction(act::sequence(
        {act::delay(delay), act::moveTo(AppearTime, place), act::call(textBox.get(), &DialogueBox::type)}));
}

bool TutorialLayer::onTouchBegan(const Touch& touch)
{
    if (delay > 0)
        return true;
    // A tap during the typing only completes the text. It is not posted, so it cannot end the
    // step.
    if (textBox && textBox->getAnimating()) {
        textBox->showInstant();
    } else {
        // This may bring on the next step, which then gets the same tap.
        postValue(Event::WorldEventReceived, WorldEvent::SimpleTap);
        forwardTap(touch);
    }
    // Read after the post, so if the tap brought on another step, that step's setting decides.
    return swallowTouches;
}

// Selects what was tapped only if it is of the kind that the step's event names. The casts give
// null for any other kind, and the helpers ignore a null view.
void TutorialLayer::forwardTap(const Touch& touch) const
{
    const auto building = regionOnScreen().getBuildingController()->viewForTouch(touch);
    const auto character = regionOnScreen().getCharacterController()->viewForTouch(touch);
    if (stepEvent == WorldEvent::ResidenceTap)
        tapBuilding(as<ResidenceView>(building));
    else if (stepEvent == WorldEvent::BusinessTap)
        tapBuilding(as<BusinessView>(building));
    else if (stepEvent == WorldEvent::OwnerTap)
        tapOwner(as<OwnerView>(character));
    else if (stepEvent == WorldEvent::WorkerTap && as<WorkerView>(character))
        character->selected();
}

void TutorialLayer::objectiveCompleted(Objective& completed)
{
    if (!completed.getShowReward())
        return;
    // This reference keeps the objective alive through the one-second wait.
    const auto objective = refTo(&completed);
    // The first reward to be shown waits a second, and the later ones appear at once. An objective
    // that shows no reward does not use up the wait.
    if (std::exchange(firstObjectiveReward, false))
        runAction(act::after(1, [this, objective] { showObjectiveReward(objective); }));
    else
        showObjectiveReward(objective);
}

void TutorialLayer::showObjectiveReward(const Ref<Objective>& objective)
{
    HUD::commonHUD().overlayNeedsDisplay(ObjectiveRewardPopup::create(objective));
}

} // namespace aror
