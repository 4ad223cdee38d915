/*
 * Keeps a menu button in step with one item's state and turns a tap into the step which that state
 * allows. update() compares the item's state with the one last shown and redraws on a difference,
 * so nobody has to notify the button. itemStateChanged() picks the face, the caption and whether
 * the button can be pressed, while activate() starts stocking or selling, or asks about skipping a
 * wait.
 */
#include "panels/buildings/StockableItemButton.h"

#include "buildings/ItemManager.h"
#include "missions/TutorialManager.h"
#include "ui/HintsLayer.h"
#include "ui/Style.h"

namespace aror {
namespace {

constexpr std::string_view StockFace = "ui-stock-button.png";
constexpr std::string_view SellFace = "ui-hire-button.png";

} // namespace

void StockableItemButton::init(const Ref<StockableItem>& item)
{
    stockableItem = item;
    // Made before the first showFace(), which writes to it.
    label = add(popupText("", 0, Align::Centre), 1);
    showFace(StockFace, "");
    setDisabledImage(Sprite::create("ui-disable-button.png"));
    label->setPosition(middle());
    pressedOverlay = add(Sprite::create("ui-stock-button-p.png"), middle(), 3);
    pressedOverlay->setVisible(false);

    itemStateChanged(item->getState());
    scheduleUpdate();
}

void StockableItemButton::showFace(std::string_view picture, std::string_view text)
{
    setNormalImage(Sprite::create(picture));
    setSelectedImage(Sprite::create(picture));
    label->setText(text);
}

void StockableItemButton::itemStateChanged(ItemState state)
{
    shownState = state;
    switch (state) {
    case ItemState::Locked:
        showFace(SellFace, "Stock");
        break;
    case ItemState::Unavailable:
    case ItemState::CanStock:
        showFace(StockFace, "Stock");
        break;
    case ItemState::Stocking:
        showFace(StockFace, "Now!");
        break;
    case ItemState::Stocked:
        showFace(SellFace, "Sell");
        break;
    case ItemState::Selling:
        showFace(SellFace, "Now!");
        break;
    // Keeps the last face, and the range check below disables the button.
    case ItemState::Sold:
        break;
    }
    // Relies on the order of ItemState: a new state placed between CanStock and Selling becomes
    // pressable too.
    setEnabled(state >= ItemState::CanStock && state <= ItemState::Selling);

    // Follows the state's own choice, so the tutorial can take a press away but never grant one.
    const auto& tutorial = TutorialManager::defaultManager();
    if (tutorial.tutorialActive() && tutorial.disableTest(refTo(this)))
        setEnabled(false);
}

void StockableItemButton::update(float)
{
    if (stockableItem->getState() != shownState)
        itemStateChanged(stockableItem->getState());
}

void StockableItemButton::select()
{
    pressedOverlay->setVisible(true);
    MenuItemSprite::select();
}

void StockableItemButton::unselect()
{
    pressedOverlay->setVisible(false);
    MenuItemSprite::unselect();
}

void StockableItemButton::activate()
{
    if (!isEnabled())
        return;
    MenuItemSprite::activate();
    HintsLayer::sharedLayer().resetPointer();

    // Read from the item and not from `shownState`, which may be a frame behind.
    const ItemState state = stockableItem->getState();
    if (state == ItemState::CanStock)
        ItemManager::sharedManager().startStockingItem(stockableItem->getItemKey());
    else if (state == ItemState::Stocking)
        stockableItem->promptInstantStock();
    else if (state == ItemState::Stocked)
        ItemManager::sharedManager().startSellingItem(stockableItem->getItemKey());
    else if (state == ItemState::Selling)
        stockableItem->promptInstantSell();
}

} // namespace aror
