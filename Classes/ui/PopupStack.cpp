/*
 * Keeps the open popups in one list and those displaced by a dialogue in another. push() and
 * close() change the open list, then restack() derives priority, drawing order and visibility from
 * each popup's place, and updateWorld() puts the map to sleep or wakes it. A starting dialogue
 * moves the open popups to heldBack; when the last dialogue ends they return one at a time, the
 * latest first.
 */
#include "ui/PopupStack.h"

#include "buildings/BuildingController.h"
#include "characters/CharacterController.h"
#include "core/Events.h"
#include "core/TouchPriorities.h"
#include "core/WorldLayer.h"
#include "map/Region.h"
#include "ui/CharacterDialogOverlay.h"
#include "ui/HUD.h"
#include "ui/UIOverlay.h"

namespace aror {

namespace {

constexpr double DimmingTime = 0.5;

// Lower numbers get touches first, so each popup is two ahead of the one below: the third has
// FirstPopup - 4.
constexpr int priorityAt(std::size_t place)
{
    return Priority::FirstPopup - 2 * static_cast<int>(place);
}

bool holds(const std::vector<Ref<UIOverlay>>& list, const Ref<UIOverlay>& popup)
{
    return std::ranges::find(list, popup) != list.end();
}

} // namespace

PopupStack& PopupStack::shared()
{
    return singleton<PopupStack>();
}

void PopupStack::init()
{
    dimming = add(ColorLayer::create(Color::Black.withAlpha(0)));
    dialogueLayer = Layer::create();
    observe(Event::DidFinishDialog, &PopupStack::dialogFinished);
}

int PopupStack::getNextPriority() const
{
    return priorityAt(popups.size());
}

void PopupStack::push(const Ref<UIOverlay>& popup)
{
    if (!popup || holds(popups, popup))
        return;
    // A popup is in one list at most. Pushing one that is already held back during a dialogue
    // moves it to the end, which makes it the first to return.
    std::erase(heldBack, popup);
    if (currentDialog) {
        heldBack.push_back(popup);
        return;
    }
    popups.push_back(add(popup));
    restack();
    popup->show();
    if (popups.size() == 1)
        HUD::commonHUD().hideHUD();
    updateWorld();
}

void PopupStack::close(const Ref<UIOverlay>& popup)
{
    if (!popup)
        return;
    // `popup` may refer to an element of the very lists erased from below, so a copy keeps it
    // valid and alive.
    const auto leaving = popup;
    const bool wasOpen = std::erase(popups, leaving) > 0;
    std::erase(heldBack, leaving);
    leaving->discard();
    if (!wasOpen)
        return;
    restack();
    HUD::commonHUD().restoreTrays();
    updateWorld();
    releaseHeldPopup();
}

void PopupStack::closeAll()
{
    // The list is emptied before the loop, so a popup that calls close() from hide() can't disturb
    // the iteration.
    for (const auto& popup : std::exchange(popups, {})) {
        popup->hide();
        popup->discard();
    }
    restack();
    HUD::commonHUD().restoreTrays();
    updateWorld();
}

void PopupStack::refreshAll()
{
    // Refreshing may open or close popups, so the loop runs over a copy and skips those no longer
    // open.
    for (const auto& popup : std::vector(popups))
        if (holds(popups, popup))
            popup->refresh();
}

void PopupStack::payOutstandingRewards()
{
    for (const auto& list : {popups, heldBack})
        for (const auto& popup : list)
            popup->payOutstandingReward();
}

// Gives every open popup the priority, drawing order and visibility of its place.
void PopupStack::restack()
{
    for (std::size_t place = 0; place < popups.size(); ++place) {
        UIOverlay& popup = *popups[place];
        // An alert leaves the popup right below it visible. Any other size hides it, unless it
        // asks to stay.
        const bool covered = place + 1 < popups.size() && popups[place + 1]->getOverlaySize() != OverlaySize::Alert;
        popup.setVisible(!covered || popup.staysVisibleBeneath());
        popup.setTouchIndex(priorityAt(place));
        popup.setZOrder(2 * static_cast<int>(place));
    }
    // Popups have even orders and the dimming the odd one just below the top: with three popups
    // the top is at 4 and the dimming at 3.
    dimming->setZOrder(2 * static_cast<int>(popups.size()) - 3);
    fadeDimming(!popups.empty());
}

void PopupStack::fadeDimming(bool dark)
{
    // Many changes to the stack keep it dark; the fade must not start anew for those.
    if (std::exchange(dimmed, dark) == dark)
        return;
    dimming->stopAllActions();
    if (!dark)
        dimming->setOpacity(100);
    dimming->runAction(act::fadeTo(DimmingTime, dark ? DimmedOpacity : 0));
}

// The map's objects are active exactly when the stack is idle.
void PopupStack::updateWorld()
{
    // Remembers each region seen while the stack is busy, so that all of them are woken once it is
    // idle, even after a switch.
    if (Region* region = WorldLayer::sharedWorldLayer().getCurrentRegion())
        inactiveRegions.insert(region);
    const auto change =
        isIdle() ? &GameObjectController::makeControllerActive : &GameObjectController::makeControllerInactive;
    for (Region* region : inactiveRegions) {
        (region->getCharacterController()->*change)();
        (region->getBuildingController()->*change)();
    }
    if (isIdle())
        inactiveRegions.clear();
}

void PopupStack::showDialog(const Ref<CharacterDialogOverlay>& dialog)
{
    if (!dialog)
        return;
    // A dialogue that has finished but is still current doesn't block the new one, which replaces
    // it.
    if (currentDialog && !currentDialog->hasFinished())
        waitingDialogs.push_back(dialog);
    else
        startDialog(dialog);
}

void PopupStack::startDialog(const Ref<CharacterDialogOverlay>& dialog)
{
    dialogueLayer->removeAllChildren();
    currentDialog = dialogueLayer->add(dialog, 21);
    holdBackOpenPopups();
    updateWorld();
    // Comes last, when currentDialog is set and the popups are off the screen, so that a dialogue
    // ending at once is recognised by dialogFinished().
    dialog->nextDialog();
}

// Their timers and actions wait off the scene. One that is on its way out stays to finish closing.
void PopupStack::holdBackOpenPopups()
{
    // Loops over a copy because popups are erased on the way. Going bottom first leaves the top
    // one last in heldBack, where releaseHeldPopup() picks it: of A below B, B returns first and A
    // after B closes.
    for (const auto& popup : std::vector(popups)) {
        if (popup->isClosing())
            continue;
        std::erase(popups, popup);
        heldBack.push_back(popup);
        popup->removeFromParent(Cleanup::No);
    }
    restack();
}

void PopupStack::releaseHeldPopup()
{
    // Popups that are just closing don't count, as they will soon be gone.
    const bool anyStays = std::ranges::any_of(popups, [](const auto& popup) { return !popup->isClosing(); });
    if (currentDialog || anyStays || heldBack.empty())
        return;
    // A copy, because push() erases the popup from heldBack.
    const auto popup = heldBack.back();
    push(popup);
    // The game may have changed while it was away.
    popup->refresh();
}

void PopupStack::dialogFinished(CharacterDialogOverlay& dialog)
{
    if (&dialog != currentDialog.get())
        return;
    dialogueLayer->removeAllChildren();
    currentDialog = nullptr;
    // The next dialogue starts before any popup is released, so popups don't flash up between two
    // dialogues.
    if (!waitingDialogs.empty()) {
        const auto next = waitingDialogs.front();
        waitingDialogs.pop_front();
        startDialog(next);
        return;
    }
    updateWorld();
    releaseHeldPopup();
}

} // namespace aror
