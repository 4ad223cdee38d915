/*
 * Switches between a table of a shop's items and one large card, following what the items report.
 * init builds the heading and the table, then a hidden card for each item it can find, and makes
 * the popup the delegate of those items. Their reports all go through showCard, which leaves one
 * card or the table in view.
 */
#include "panels/buildings/BusinessItemsPopup.h"

#include "buildings/BusinessModel.h"
#include "buildings/ItemManager.h"
#include "panels/buildings/BusinessItemCell.h"
#include "panels/buildings/BusinessStockingCellLarge.h"
#include "ui/ControlsManager.h"
#include "ui/HUDButton.h"

namespace aror {

Ref<BusinessItemsPopup> BusinessItemsPopup::create(const std::string& businessKey)
{
    return make<BusinessItemsPopup>(businessKey);
}

bool BusinessItemsPopup::init(const std::string& businessKey)
{
    const auto business = BuildingPopup::init(businessKey) ? as<BusinessModel>(building) : nullptr;
    if (!business)
        return false;
    heading = addListHeading("Stock Goods");
    table = addList<BusinessItemCell>(
        listFrame(BusinessItemCell::RowSize.width), BusinessItemCell::RowSize,
        [business] { return static_cast<int>(business->getItems().size()); },
        [business](BusinessItemCell& cell, int row) { cell.setupView(business->getItems()[row], row); });
    ControlsManager::defaultManager().registerControl(crossButton, "cid-itemspopup-close");
    // Comes after the heading and the table, since a card whose item is already under way calls
    // showCard, which changes both.
    for (const auto& itemKey : business->getItems())
        addCard(itemKey);
    return true;
}

void BusinessItemsPopup::addCard(const std::string& itemKey)
{
    const auto item = ItemManager::sharedManager().itemForKey(itemKey);
    if (!item)
        return;
    const auto card = BusinessStockingCellLarge::create(item, getMenuPriority());
    container->add(card, screenCentre() - Point{0, 37}, 10)->setVisible(false);
    largeCells.set(itemKey, card);
    item->setDelegate(refTo(this));

    // No report will come for a stage that began before the popup opened, so it is played here. If
    // several items are under way, the last in the list keeps its card in view, as each call hides
    // the others.
    if (item->getState() == ItemState::Stocking)
        itemStartedStocking(itemKey);
    else if (item->getState() == ItemState::Stocked)
        itemStoppedStocking(itemKey);
}

void BusinessItemsPopup::onEnded()
{
    BuildingPopup::onEnded();
    for (const auto& itemKey : largeCells.keys())
        if (const auto item = ItemManager::sharedManager().itemForKey(itemKey); item->getDelegate().get() == this)
            item->setDelegate(nullptr);
}

Ref<BusinessStockingCellLarge> BusinessItemsPopup::showCard(const std::string& itemKey)
{
    auto shown = largeCells.get(itemKey);
    // A key without a card gives null, which matches no card, so all of them are hidden and the
    // table returns.
    for (const auto& [key, card] : largeCells)
        card->setVisible(card == shown);
    heading->setText(shown ? "STOCKING..." : "Stock Goods");
    table->setVisible(!shown);
    return shown;
}

void BusinessItemsPopup::itemStartedStocking(const std::string& itemKey)
{
    if (const auto card = showCard(itemKey))
        card->itemStartedStocking();
}

void BusinessItemsPopup::itemStoppedStocking(const std::string& itemKey)
{
    if (const auto card = showCard(itemKey))
        card->itemStocked();
}

void BusinessItemsPopup::itemStartedSelling(const std::string&)
{
    showCard("");
}

} // namespace aror
