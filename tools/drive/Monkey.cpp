/*
 * Plays the game by chance. playAtRandom rolls for each input, mostly aiming it at buttons, map
 * objects or the hint, while returnToMap presses, drives and waits until a probe touch reaches the
 * world layer. Both change the session's stride and put it back before they return. Targets are
 * looked up afresh for each input, since the one before may have changed the screen.
 */
#include "Monkey.h"

#include "Targets.h"
#include "buildings/BuildingController.h"
#include "buildings/BuildingModel.h"
#include "buildings/BuildingView.h"
#include "characters/CharacterController.h"
#include "characters/WorkerView.h"
#include "core/TouchPriorities.h"
#include "core/WorldLayer.h"
#include "map/Region.h"
#include "map/Transporter.h"
#include "ui/HUD.h"
#include "ui/HUDButton.h"
#include "ui/UIOverlay.h"

#include <utility>

namespace aror {
namespace {

// Ten frames a second.
constexpr int LongStride = 6;

// Hears the touches that get as far as the map.
struct Probe : Node {
    bool touched = false;

    bool onTouchBegan(const Touch&) override { return !(touched = true); }
};

Region* street()
{
    return WorldLayer::sharedWorldLayer().getCurrentRegion();
}

// Null without a region, so that the HUD isn't asked before there is one.
Node* frontScreen()
{
    return street() ? HUD::commonHUD().getFrontScreen() : nullptr;
}

Point anywhere()
{
    return screenSize().at({randomBetween(0, 1), randomBetween(0, 1)});
}

Point oneOf(const std::vector<Target>& targets)
{
    return targets.empty() ? anywhere() : randomOf(targets).centre;
}

Point buttonInFront()
{
    auto buttons = visibleButtons();
    // With nothing in front, all visible buttons count. If none is left, the touch lands anywhere.
    if (const Node* front = frontScreen())
        std::erase_if(buttons, [front](const Target& button) { return !button.node->isInside(*front); });
    return oneOf(buttons);
}

// Takes a function, so the other point is looked for only when no hint shows on screen.
Point hintOr(Point (*otherwise)())
{
    const auto target = findTarget("hint");
    return target && target->onScreen ? target->centre : otherwise();
}

Point wayOut()
{
    const auto* popup = dynamic_cast<UIOverlay*>(frontScreen());
    const auto cross = popup ? popup->getCrossButton() : nullptr;
    return cross && cross->isShowing() ? cross->getWorldBox().centre() : buttonInFront();
}

bool isAtTheWheel()
{
    return street() && !frontScreen() && street()->getTransporter()->isCarrying();
}

// Holds the right or left of the screen for as long as the gap takes at Speed: 400 points to the
// right is 2.5 seconds, and no hold is longer than 5. Needs isAtTheWheel to be true, because it
// uses the street unchecked.
void driveTowardsDestination(Session& session)
{
    constexpr float Speed = 160;
    constexpr float SeatOffset = 60;
    const auto& vehicle = street()->getTransporter();
    const auto building = vehicle->getWorkerView() ? vehicle->getWorkerView()->getDestinationBuilding() : nullptr;
    const auto view = building ? building->getView() : nullptr;
    // Without a destination the gap is Speed itself, which makes one second to the right.
    const float gap = view ? view->getWorldBox().centre().x - vehicle->getWorldPosition().x - SeatOffset : Speed;
    session.hold(screenSize().at({gap > 0 ? 0.9f : 0.1f, 0.5f}), std::min(std::abs(gap) / Speed, 5.f));
}

// Drags the street to one of its buildings or people, and taps that.
void lookAround(Session& session)
{
    constexpr int MostDrags = 5;
    const auto views = randomBelow(2) == 0 ? street()->getBuildingController()->getViews().values()
                                           : street()->getCharacterController()->getViews().values();
    if (views.empty())
        return;
    const auto view = randomOf(views);
    const float reach = screenWidth() * 0.6f;
    const Point sky = screenSize().at({0.5f, 0.75f});
    const auto gap = [&] { return screenCentre().x - view->getWorldBox().centre().x; };
    for (int i = 0; i < MostDrags && std::abs(gap()) > reach / 2 && !frontScreen(); ++i) {
        // Half the way on each side of the sky point. On a screen 1000 wide, a gap of 900 is cut
        // to 600, so the finger goes from 200 to 800.
        const Point pull{std::clamp(gap(), -reach, reach) / 2, 0};
        session.drag(sky - pull, sky + pull);
    }
    if (const Point place = view->convertToWorld(view->getRect().centre()); Rect{{}, screenSize()}.contains(place))
        session.tap(place);
}

void giveAimedInput(Session& session)
{
    // Without a street, or with a screen in front, rolls from 30 up press buttons, so lookAround
    // runs only where its street exists.
    const int roll = randomBelow(100);
    if (isAtTheWheel())
        driveTowardsDestination(session);
    else if (roll < 30)
        session.tap(hintOr(buttonInFront));
    else if (roll < 60 || !street() || frontScreen())
        session.tap(buttonInFront());
    else if (roll < 88)
        session.tap(oneOf(visibleObjects()));
    else
        lookAround(session);
}

void giveOneInput(Session& session)
{
    // Out of 100: 72 aimed, 6 at visible buttons even behind the front screen, 12 anywhere, 5
    // drags, 2 holds, 2 absences and 1 back key. The exponent spreads absences from one second to
    // nearly nine hours.
    const int roll = randomBelow(100);
    if (roll < 72)
        giveAimedInput(session);
    else if (roll < 78)
        session.tap(oneOf(visibleButtons()));
    else if (roll < 90)
        session.tap(anywhere());
    else if (const Point from = anywhere(); roll < 95)
        session.drag(from, anywhere());
    else if (roll < 97)
        session.hold(from, randomBetween(0, 1.5f));
    else if (roll < 99)
        session.away(std::pow(10, randomBetween(0, 4.5f)));
    else
        director().pressBackKey();
}

bool mapTakesTouches()
{
    const auto probe = WorldLayer::sharedWorldLayer().add(std::make_shared<Probe>());
    probe->listenForTouches(Priority::World, Swallow::No);
    touchDispatcher().began(screenSize().at({randomBetween(0.3f, 0.7f), 0.7f}));
    // Cancelled, not ended, so that asking doesn't tap what lies there.
    touchDispatcher().cancelled();
    probe->removeFromParent();
    return probe->touched;
}

} // namespace

void playAtRandom(Session& session, int inputs)
{
    const int usualStride = session.stride;
    for (int i = 0; i < inputs; ++i) {
        // Often short frames and no pause, to catch what is halfway through opening or closing.
        const bool hurried = randomBelow(3) == 0;
        session.stride = hurried ? 3 : LongStride;
        giveOneInput(session);
        session.wait(hurried ? 0 : randomBetween(0, 0.6f));
    }
    session.stride = usualStride;
}

bool returnToMap(Session& session)
{
    constexpr int MostInputs = 200;
    const int usualStride = std::exchange(session.stride, LongStride);
    bool there = false;
    // The map is asked before each input, and only with no screen in front.
    for (int i = 0; i < MostInputs && !(there = !frontScreen() && mapTakesTouches()); ++i) {
        if (isAtTheWheel())
            driveTowardsDestination(session);
        else if (frontScreen())
            session.tap(randomBelow(2) == 0 ? hintOr(buttonInFront) : wayOut());
        else if (findTarget("hint"))
            session.tap(hintOr(anywhere));
        session.wait(0.4);
    }
    session.stride = usualStride;
    return there;
}

} // namespace aror
