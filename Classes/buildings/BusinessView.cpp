/*
 * Turns the state of a shop into icons, a tint, pulsing tray buttons and an animation. One icon
 * stands for an idle shop, one for an item that waits or sells, and one for an item being stocked.
 * The methods of the stock cycle change only the looks and read the item states, so the model has
 * to be updated before they are called. Taps go the other way, to popups or to the item manager.
 */
#include "buildings/BusinessView.h"

#include "buildings/BuildingController.h"
#include "buildings/BusinessModel.h"
#include "buildings/BusinessSellingIcon.h"
#include "buildings/BusinessStockingIcon.h"
#include "buildings/ItemManager.h"
#include "core/Events.h"
#include "core/RecordIds.h"
#include "missions/TutorialManager.h"
#include "panels/buildings/BusinessHirePopup.h"
#include "panels/buildings/BusinessPopup.h"
#include "ui/CharacterDialogOverlay.h"
#include "ui/HUD.h"
#include "ui/HintsLayer.h"
#include "ui/IconTray.h"
#include "ui/RewardIcon.h"

namespace aror {

namespace {

constexpr int StockedPriority = -128;
constexpr int StockingPriority = -129;
constexpr int StockButtonTag = 2;
constexpr int HireButtonTag = 5;
constexpr int PulseAction = 3;
constexpr Color Idle{150, 150, 150};

bool tutorialActive()
{
    return TutorialManager::defaultManager().tutorialActive();
}

Ref<StockableItem> itemFor(const std::string& key)
{
    return ItemManager::sharedManager().itemForKey(key);
}

} // namespace

void BusinessView::init(const Value& entry, const std::string& id)
{
    BuildingView::init(entry, id);

    idleIcon = BuildingAlertIcon::create();
    idleIcon->setIcon(Sprite::create("ui-hud-idle-tab.png"), true);
    idleIcon->setCallback(weakCall(this, &BusinessView::showItems));
    addIcon(*characterMenu, idleIcon, "cid-businessbutton-idle");

    stockedIcon = BusinessSellingIcon::create();
    stockedIcon->setCallback(weakCall(this, &BusinessView::stockedIconPressed));
    addIcon(*add(Menu::create({}, StockedPriority), Point{}), stockedIcon, "cid-businessbutton-stocked");

    stockingIcon = BusinessStockingIcon::create();
    stockingIcon->setCallback(weakCall(stockingIcon.get(), &BuildingAlertIcon::toggleTray));
    addIcon(*add(Menu::create({}, StockingPriority), Point{}), stockingIcon, "cid-businessbutton-stocking");

    // Runs for as long as the view is scheduled, since the hand can move to another node at any
    // time.
    schedule(&BusinessView::updateHints);
}

Ref<BusinessModel> BusinessView::getBusinessModel() const
{
    return as<BusinessModel>(getModel());
}

bool BusinessView::selected()
{
    // Posted before the tutorial check, so listeners hear of the tap even when the first shop
    // opens nothing.
    postValue(Event::WorldEventReceived, WorldEvent::BusinessTap);
    if (tutorialActive() && viewKey == RecordId::FirstBusiness)
        return false;
    openAfterTap(weakCall(this, &BusinessView::showItems), "BusinessSelect.caf");
    logSelection("Business Selected");
    return BuildingView::selected();
}

void BusinessView::finishedConstruction()
{
    // Asked before the base call, which completes the construction that the question is about.
    const bool revealed = revealsInPlay();
    BuildingView::finishedConstruction();
    addTrayButtons();
    // Nothing comes between the reveal and the owner's first words.
    if (revealed)
        HUD::commonHUD().blockAllTouches();
}

void BusinessView::addTrayButtons()
{
    // The tutorial must not find the buttons of the shop that it starts with.
    const auto named = [this](std::string_view id) { return viewKey == RecordId::FirstBusiness ? "" : id; };
    addTrayButton("Info", "ui-hud-info-icon.png", weakCall(this, &BuildingView::showInfo),
                  named("cid-traybutton-businfo"));
    addTrayButton("Hire", "ui-hud-hire-icon.png", weakCall(this, &BusinessView::showWorkers),
                  named("cid-traybutton-hire"), HireButtonTag);
    addTrayButton("Stock", "ui-hud-stock-icon.png", weakCall(this, &BusinessView::showItems),
                  named("cid-traybutton-stock"), StockButtonTag);
    addTrayButton("Owner", "ui-hud-info-owner-icon.png", weakCall(this, &BusinessView::showOwner),
                  named("cid-traybutton-owner"));
}

void BusinessView::showRevealDialog()
{
    const auto unblock = [] { HUD::commonHUD().unblockAllTouches(); };
    const Value lines = getBuildingModel()->getRevealDialog();
    // Without lines there is no dialog whose end could unblock the touches, so it happens at once.
    if (!lines) {
        unblock();
        return;
    }
    const auto dialog = CharacterDialogOverlay::create(lines);
    dialog->setOnEnd(unblock);
    HUD::commonHUD().showDialog(dialog);
}

void BusinessView::setDarkened(bool dark)
{
    BuildingView::setDarkened(dark);
    // The idle icon was added to this menu and disappears with it. The stocked and stocking icons
    // have menus of their own, which this line leaves alone.
    characterMenu->setVisible(!dark);
}

void BusinessView::finishCharacterAction(const Ref<CharacterView>& character)
{
    BuildingView::finishCharacterAction(character);
    // Brings back one icon at most, with stocking before stocked and stocked before idle. The
    // active flags and the button data still tell what applies while an icon is hidden.
    if (stockingIcon->getActive())
        stockingIcon->setVisible(true);
    else if (!stockedIcon->getButtonData().empty())
        stockedIcon->setVisible(true);
    else if (idleIcon->getActive())
        idleIcon->setVisible(true);
}

void BusinessView::showItems()
{
    showPopup(BusinessPopup::create(viewKey));
}

void BusinessView::showWorkers()
{
    showPopup(BusinessHirePopup::create(viewKey));
}

void BusinessView::showOwner()
{
    getBuildingController()->showOwnerForBuilding(viewKey);
}

// Idle and busy

void BusinessView::setIdle()
{
    if (tutorialActive())
        return;
    setTint(Idle);
    const bool staffed = !getBusinessModel()->getWorkers().empty();
    // A shop with workers pulses Stock, and one without pulses Hire. For an unstaffed shop the
    // comparison is false for the Stock tag and true for the Hire tag.
    for (const int tag : {StockButtonTag, HireButtonTag})
        if (const auto button = getTrayButton(tag); button && button->isEnabled())
            setPulsing(*button, staffed == (tag == StockButtonTag));
    idleIcon->setVisible(true);
    idleIcon->setActive(true);
}

void BusinessView::setBusy()
{
    setTint(Color::White);
    // Unlike setIdle(), this does not ask whether a button is enabled, so a pulse also ends on one
    // that was disabled meanwhile.
    for (const int tag : {StockButtonTag, HireButtonTag})
        if (const auto button = getTrayButton(tag))
            setPulsing(*button, false);
    idleIcon->setVisible(false);
    idleIcon->setActive(false);
}

// Callers check for null, because the buttons are added only when the construction is finished.
Ref<MenuItem> BusinessView::getTrayButton(int tag) const
{
    return as<MenuItem>(iconTray->getMenu()->getChildByTag(tag));
}

void BusinessView::setPulsing(MenuItem& button, bool pulsing)
{
    // The old pulse is stopped and the size put back first, so repeated calls do not stack pulses
    // or leave the button at a size between 1 and 1.1.
    button.stopActionByTag(PulseAction);
    button.setScale(1);
    if (pulsing)
        button.runAction(act::forever(act::sequence({act::scaleTo(0.5, 1.1f), act::scaleTo(0.5, 1)})), PulseAction);
}

// The stock cycle

void BusinessView::itemStartedStocking(const std::string& itemKey)
{
    const auto item = itemFor(itemKey);
    if (!item)
        return;
    stockingIcon->setVisible(true);
    stockingIcon->setItem(item);
    stockingIcon->setActive(true);
    playAnimation();
}

void BusinessView::itemFinishedStocking()
{
    stockingIcon->setVisible(false);
    stockingIcon->setActive(false);
    // Stocking and selling share the animation, so it stops only when neither is going on.
    if (!getBusinessModel()->getSellingItem())
        stopAnimation();
}

void BusinessView::itemNeedsSelling(const std::string& itemKey)
{
    const auto item = itemFor(itemKey);
    if (!item)
        return;
    showWaiting(*item);
    // The hint appears only while the selling goal is about this very item and the item still
    // waits.
    if (item->getState() == ItemState::Stocked && BusinessSellingIcon::findHintGoal(*item)) {
        pointAtStockedIcon("Tap icon to collect reward, and then tap again to begin selling.");
        if (const auto& label = HintsLayer::sharedLayer().getLabel())
            label->moveBy({0, 10});
    }
}

void BusinessView::itemStartedSelling(const std::string& itemKey)
{
    const auto item = itemFor(itemKey);
    if (!item)
        return;
    showSelling(item);
    if (item->getState() == ItemState::Selling && BusinessSellingIcon::findHintGoal(*item))
        pointAtStockedIcon("Tap the icon to instantly sell this item.");
    playAnimation();
}

// Passes the icon on to another selling item if there is one, then to one that waits, and
// otherwise clears it. The finished item must have left the Selling state before this, or it could
// be picked again.
void BusinessView::itemFinishedSelling()
{
    const auto business = getBusinessModel();
    if (const auto selling = business->getSellingItem()) {
        showSelling(selling);
        return;
    }
    if (const auto stocked = business->getStockedItem()) {
        showWaiting(*stocked);
    } else {
        stockedIcon->reset();
        stockedIcon->setVisible(false);
    }
    // Reached only when nothing else sells, so an item being stocked is the one reason left to
    // keep the animation.
    if (!business->getStockingItem())
        stopAnimation();
}

void BusinessView::showWaiting(const StockableItem& item)
{
    // Has to come first: it ends the following of an earlier item, whose next update would call
    // reset(), and it empties the button data that is set below.
    stockedIcon->reset();
    stockedIcon->setDisc("ui-hud-stock-tray.png");
    stockedIcon->setIcon(Sprite::create(item.getThumbName()), true);
    stockedIcon->setButtonData(item.getItemKey());
    stockedIcon->setVisible(true);
}

void BusinessView::showSelling(const Ref<StockableItem>& item)
{
    stockedIcon->setItem(item);
    // stockedIconPressed() finds the item by this key, which setItem() does not set.
    stockedIcon->setButtonData(item->getItemKey());
    // Closes a tray that was opened for the item shown before.
    stockedIcon->hideTray();
    stockedIcon->setVisible(true);
}

void BusinessView::stockedIconPressed()
{
    // Looked up by key, because the icon follows no item while one is only waiting. A tap then
    // starts the sale, and a tap during the sale opens or closes the tray.
    const auto item = itemFor(stockedIcon->getButtonData());
    if (item && item->getState() == ItemState::Stocked)
        ItemManager::sharedManager().startSellingItem(item->getItemKey());
    else if (item && item->getState() == ItemState::Selling)
        stockedIcon->toggleTray();
}

void BusinessView::promptInstantCompleteStocking()
{
    if (const auto item = stockingIcon->getItem())
        item->promptInstantStock();
}

void BusinessView::promptInstantCompleteSelling()
{
    // Null while the item only waits, so the prompt appears just for one that the icon follows.
    if (const auto item = stockedIcon->getItem())
        item->promptInstantSell();
}

// Hints

void BusinessView::pointAtStockedIcon(std::string_view text)
{
    HintsLayer::sharedLayer()
        .showNodePointer(stockedIcon, {stockedIcon->width(), stockedIcon->height()}, 135, text)
        ->setScaleY(-1);
}

// One hand at a time: that on the shop's reward goes before that on the shop or its icons.
void BusinessView::updateHints()
{
    const HintsLayer& hints = HintsLayer::sharedLayer();
    const auto& hand = hints.getWorldPointer();
    const auto target = hints.getWorldNode();
    if (!hand || !target)
        return;
    // The hand is hidden only when the reward hand points at this shop's own reward icon. That
    // icon is tested first so that two nulls do not count as a match.
    if (target.get() == this || target == stockedIcon || target == stockingIcon)
        hand->setVisible(!(hints.getRewardPointer() && getRewardIcon() && hints.getRewardNode() == getRewardIcon()));
    else if (!hand->findAncestor<BusinessView>())
        hand->setVisible(true);
}

} // namespace aror
