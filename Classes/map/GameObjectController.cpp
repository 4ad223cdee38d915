/*
 * Updates the models of one kind of object and turns taps into selections. willReceiveTouch
 * selects one view and deselects those the tap missed; hideAllTrays clears the selection. Each
 * view keeps its own selected flag, and selectedView is just a weak note of the last hit.
 */
#include "map/GameObjectController.h"

#include "ui/SpotLight.h"

namespace aror {

void GameObjectController::update(float dt)
{
    for (const auto& model : models.values())
        model->update(dt);
}

Ref<GameObjectView> GameObjectController::viewForTouch(const Touch& touch) const
{
    for (const auto& [key, view] : views)
        if (view->isVisible() && view->touchHitTest(touch))
            return view;
    return nullptr;
}

Ref<GameObjectView> GameObjectController::viewForLocation(Point world) const
{
    for (const auto& [key, view] : views)
        if (view->isVisible() && view->locationHitTest(world))
            return view;
    return nullptr;
}

bool GameObjectController::willReceiveTouch(const Touch& touch, Point& scrollTarget)
{
    // Whoever stands in front of the one in the spotlight must not take the only tap that is let through.
    const auto lit = SpotLight::sharedLight().getSpotNode();
    Ref<GameObjectView> hit;
    for (const auto& view : views.values()) {
        // Later views replace earlier ones until the lit one is found, which then stays. If A, B
        // and C are all under the tap, C wins without a spotlight, but B wins if it is lit.
        if (view->isVisible() && view->touchHitTest(touch))
            hit = hit && hit == lit ? hit : view;
        else if (view->getSelected())
            view->deselected();
    }
    selectedView = hit;
    if (!hit)
        return false;

    // The anchor term moves from the view's position to its middle. On a screen 480 wide, a view
    // 100 wide at x 600 gives 360 with its anchor at 0.5, and 410 with it at 0.
    const float centring = hit->getX() - screenWidth() / 2 + hit->width() * (0.5f - hit->getAnchor().x);
    // The view's answer decides whether to scroll; on false the caller's target stays untouched.
    if (hit->selected())
        scrollTarget.x = centring;
    return true;
}

void GameObjectController::hideAllTrays()
{
    selectedView.reset();
    for (const auto& view : views.values())
        if (view->getSelected())
            view->deselected();
}

void GameObjectController::makeControllerActive()
{
    for (const auto& view : views.values())
        view->makeActive();
}

void GameObjectController::makeControllerInactive()
{
    for (const auto& view : views.values())
        view->makeInactive();
}

} // namespace aror
