/*
 * Assembles the screen's fixed parts and decides when they show and which of them a touch belongs
 * to. The popup stack is the shared state behind much of this: trays return through restoreTrays
 * only when it is idle, and an open popup or dialogue keeps touches from the ticker and the top
 * bar. A touch is classified by targetOf when it begins and again when it ends, and acts only if
 * both agree. A change of world rebuilds the trays in place and then refreshes every counter.
 */
#include "ui/HUD.h"

#include "core/TouchPriorities.h"
#include "core/User.h"
#include "core/WorldLayer.h"
#include "map/WorldBlockLayer.h"
#include "map/WorldMapLayer.h"
#include "missions/DialogueManager.h"
#include "missions/TutorialLayer.h"
#include "missions/TutorialManager.h"
#include "ui/CharacterDialogOverlay.h"
#include "ui/DialogueOverlay.h"
#include "ui/LoadingLayer.h"
#include "ui/NewsPaperClipping.h"
#include "ui/NewsTicker.h"
#include "ui/PopupStack.h"
#include "ui/PurchaseDesk.h"
#include "ui/SeasonalTray.h"
#include "ui/SocialEntries.h"
#include "ui/StatusTray.h"
#include "ui/StoreTray.h"
#include "ui/TopBar.h"
#include "ui/UIOverlay.h"

namespace aror {

namespace {

constexpr int RightArrowTag = 5554;
constexpr int LeftArrowTag = 5555;

// Looks at direct children only and gives the first of that type, or null. The pointer does not
// keep the child alive.
template <class T>
Node* childOfKind(const Node& parent)
{
    for (const auto& child : parent.getChildren())
        if (dynamic_cast<T*>(child.get()))
            return child.get();
    return nullptr;
}

} // namespace

HUD& HUD::commonHUD()
{
    return singleton<HUD>();
}

void HUD::init()
{
    listenForTouches(Priority::Hud);
    purchases = make<PurchaseDesk>();
    socialEntries = std::make_shared<SocialEntries>();

    // Parts with the same z are drawn in the order they are added, so the ticker lies over the
    // trays. The popup stack at 2 and the purchase spinner at 20 stay above them regardless of
    // order.
    blockLayer = add(WorldBlockLayer::create());
    topBar = add(make<TopBar>());
    statusTray = add(make<StatusTray>());
    storeTray = add(make<StoreTray>());
    seasonalContainer = add(Layer::create());
    seasonalContainer->setVisible(false);
    add(PopupStack::shared().getDialogueLayer());
    ticker = add(make<NewsTicker>());
    add(refTo(&PopupStack::shared()), 2);
    add(purchases->getSpinner(), 20);

    // Asking the rest of the game can lead back here, so that waits until every part stands.
    refreshEverything();
}

void HUD::refreshEverything()
{
    updateTrayButtons();
    refreshWalletLabel();
    refreshXP();
    refreshResidenceSlotsLabel();
    refreshBuildingLabel();
    refreshNewWorker();
    refreshStockedBusinesses();
    refreshIdleBusinesses();
}

void HUD::updateHUDForCurrentWorldType()
{
    topBar->build();
    statusTray->build();
    storeTray->build();
    // The member is cleared together with the children, or the slide methods would go on moving a
    // tray that is no longer on screen.
    seasonalContainer->removeAllChildren();
    seasonalTray = nullptr;
    if (WorldLayer::sharedWorldLayer().getWorldType() == WorldType::Snow)
        createChristmasContent();
    refreshEverything();
}

void HUD::createChristmasContent()
{
    topBar->addSnow();
    statusTray->addSnow();
    storeTray->addSnow();
    seasonalTray = seasonalContainer->add(make<SeasonalTray>());
    // If the world changes while a popup is up, the new tray must join the others in hiding.
    if (!PopupStack::shared().isIdle())
        hideChristmasLayer();
}

void HUD::updateTrayButtons()
{
    const bool unlocked = User::defaultUser().getLevel() > 1;
    statusTray->setVisible(unlocked);
    storeTray->setVisible(unlocked);
}

void HUD::showHUD(bool)
{
    showTopHUD();
    showLeftHUD();
    showRightHUD();
    showChristmasLayer();
    // Comes after the slides, so that the level rule has the last word on whether the side trays
    // are visible.
    updateTrayButtons();
}

void HUD::hideHUD(bool)
{
    updateTrayButtons();
    completeHideLeftHUD();
    completeHideRightHUD();
    hideTopHUD();
    hideChristmasLayer();
}

void HUD::restoreTrays()
{
    if (PopupStack::shared().isIdle())
        showHUD();
}

void HUD::showTopHUD()
{
    // An empty offset is the tray's home; hiding uses an offset that carries it past the nearest
    // edge, here 100 upwards.
    slideTray(*topBar, {});
}

void HUD::hideTopHUD()
{
    slideTray(*topBar, {0, 100});
}

void HUD::showLeftHUD()
{
    statusTray->slideIn();
}

void HUD::completeHideLeftHUD()
{
    statusTray->slideOut({-100, 0});
}

void HUD::showRightHUD()
{
    storeTray->slideIn();
}

void HUD::completeHideRightHUD()
{
    storeTray->slideOut({0, -250});
}

void HUD::showChristmasLayer()
{
    // There is a seasonal tray only in the snow world.
    if (seasonalTray)
        slideTray(*seasonalTray, {});
}

void HUD::hideChristmasLayer()
{
    if (seasonalTray)
        slideTray(*seasonalTray, {0, -200});
}

void HUD::transportSelected()
{
    // Both arrows start 100 outside the screen and, after half a second, slide in by 150. They
    // come to rest 50 inside their edges.
    addTransportArrow(RightArrowTag, screenWidth() + 100, -150);
    addTransportArrow(LeftArrowTag, -100, 150);
}

void HUD::addTransportArrow(int tag, float startX, float slide)
{
    const auto arrow = add(Sprite::create("ui-hud-taxi-move-button3.png"), {startX, 150}, 100);
    arrow->setTag(tag);
    arrow->setScale(0.9f);
    // One picture serves both sides, mirrored for the left.
    arrow->setFlipX(tag == LeftArrowTag);
    arrow->runAction(act::sequence({act::delay(0.5), act::moveBy(0.5, {slide, 0})}));
}

void HUD::transportUnselected()
{
    restoreTrays();
    removeChildByTag(RightArrowTag);
    removeChildByTag(LeftArrowTag);
}

void HUD::beingTutorial()
{
    auto& tutorial = TutorialManager::defaultManager();
    if (!tutorial.tutorialActive())
        return;
    // Above the popup stack, but below the purchase spinner and the dialogue boxes.
    add(tutorial.getTutorialLayer(), 19);
    refreshIdleBusinesses();
}

void HUD::showDialogue(const std::string& key, bool hidesHUD)
{
    currentOverlay.reset();
    const Value lines = DialogueManager::sharedManager().getDialogueSequenceForKey(key);
    // An overlay without lines would finish during show, and the hideHUD below would then put the
    // trays away with no dialogue left to bring them back.
    if (lines.size() == 0)
        return;
    const auto overlay = DialogueOverlay::create(lines, weakCall(this, &HUD::finishedDialgoue));
    currentOverlay = add(overlay, DialogueOverlay::ZOrder);
    overlay->show();
    if (hidesHUD)
        hideHUD();
}

void HUD::finishedDialgoue()
{
    // The reference is weak, so the overlay may be gone already. Taking it out first leaves no
    // current overlay while the old one is being removed.
    if (const auto overlay = std::exchange(currentOverlay, {}).lock())
        overlay->removeFromParent();
}

void HUD::blockAllTouches()
{
    blockLayer->blockWithTouchPriority(Priority::HudBlock);
}

void HUD::unblockAllTouches()
{
    blockLayer->unblock();
}

// In the order in which they are offered touches.
Node* HUD::getFrontScreen() const
{
    // The map is a child of the world layer, not of the HUD, unlike the dialogue and the clipping
    // below.
    if (Node* map = childOfKind<WorldMapLayer>(WorldLayer::sharedWorldLayer()))
        return map;
    if (Node* overlay = childOfKind<DialogueOverlay>(*this))
        return overlay;
    if (getCurrentDialog())
        return getCurrentDialog().get();
    if (Node* clipping = childOfKind<NewsPaperClipping>(*this))
        return clipping;
    // The last popup in the list is the topmost.
    return getOverLayArray().empty() ? nullptr : getOverLayArray().back().get();
}

bool HUD::isCovered() const
{
    return blockLayer->isListeningForTouches() || purchases->getSpinner()->isVisible() || getFrontScreen();
}

HUD::TouchTarget HUD::targetOf(const Touch& touch) const
{
    // Must come before the cover check: an open character dialogue is itself a front screen, so
    // isCovered would turn its touches away.
    if (getCurrentDialog())
        return TouchTarget::Dialogue;
    if (isCovered())
        return TouchTarget::None;
    // The ticker answers in a strip along the bottom, and only while it is visible.
    if (ticker->isVisible() && convertToLocal(touch.location).y < NewsTicker::TouchHeight)
        return TouchTarget::Ticker;
    // The same level limit as for the side trays.
    if (User::defaultUser().getLevel() > 1 && topBar->covers(touch.location))
        return TouchTarget::TopBar;
    return TouchTarget::None;
}

bool HUD::onTouchBegan(const Touch& touch)
{
    touched = targetOf(touch);
    // A touch without a target is not claimed.
    return touched != TouchTarget::None;
}

void HUD::onTouchEnded(const Touch& touch)
{
    // Does nothing if the finger has moved to another target, or if something has come to lie over
    // the trays since the touch began.
    if (targetOf(touch) != touched)
        return;
    // The last branch can only mean the top bar, because a touch without a target was refused at
    // its start.
    if (touched == TouchTarget::Dialogue)
        getCurrentDialog()->nextDialog();
    else if (touched == TouchTarget::Ticker)
        showElectionResults();
    else
        showWorkers();
}

} // namespace aror
