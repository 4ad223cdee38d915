/*
 * Builds one row of a shop's stock list and keeps it in step with its item. setupView makes all
 * the nodes at once, with one layer of figures for stocking, one for selling and one for the lock,
 * and itemStateChanged only shows or hides them. From then on update polls the item on each tick,
 * passes a new state to itemStateChanged and moves the bar of the phase that is running.
 */
#include "panels/buildings/BusinessItemCell.h"

#include "buildings/ItemManager.h"
#include "core/GameUtils.h"
#include "panels/PanelParts.h"
#include "panels/buildings/StockableItemButton.h"
#include "ui/ControlsManager.h"
#include "ui/CustomMenu.h"

namespace aror {
namespace {

// The still figures and the running bars share these places, so the countdown lies just where the
// full time stood.
constexpr Point PicturePlace{51, 39.5};
constexpr Point BarPlace{202, 20};
constexpr Point PricePlace{109, 19};
constexpr Point TimePlace{251, 19};
constexpr float TimeWidth = 62;

Ref<Label> figureText(std::string_view text, Color color = TextColor::Heading)
{
    return bodyText(text, 15, color);
}

} // namespace

void BusinessItemCell::setupView(const std::string& itemKey, int index)
{
    // A cell that is set up again must not draw over its former row.
    contentLayer->removeAllChildren();
    tray = contentLayer->add(Sprite::create("ui-stock-popup-item-tray.png"), Point{}, Anchor::BottomLeft);
    item = ItemManager::sharedManager().itemForKey(itemKey);
    if (!item) {
        logWarning("There is no item {} to list", itemKey);
        // update() uses the item without a check, so a cell that showed another item before has to
        // stop updating once it has none.
        unscheduleUpdate();
        return;
    }
    addPicture();
    addStockingFigures();
    addSellingFigures();
    addLock();

    // The button hangs on the content layer, not on infoLayer, so hiding the figures of a locked
    // item does not hide it.
    menu = contentLayer->add(CustomMenu::create(getMenuPriority()), Point{});
    const auto button = menu->add(StockableItemButton::create(item), {393, 40});
    ControlsManager::defaultManager().registerControl(button, "cid-itemcell-stock", index);

    // Called outright, because update() reacts only to a change and lastState may already equal
    // this item's state, as it does for a first item that is Locked.
    itemStateChanged(item->getState());
    scheduleUpdate();
    // Fills in a running bar now, without waiting for the next tick.
    update(0);
}

// The picture, and the name beside it.
void BusinessItemCell::addPicture()
{
    const auto window = contentLayer->add(Sprite::create("ui-stock-popup-item-imagewin.png"), PicturePlace);
    const std::string& picture = item->getThumbName();
    // An item whose picture is not in the frame cache gets a stock picture.
    thumbnail = contentLayer->add(Sprite::create(frameCache().has(picture) ? picture : "ui-popup-firstobject.png"),
                                  PicturePlace);
    infoLayer = contentLayer->add(Node::create());
    title = infoLayer->add(subtitleText(item->getItemName()), window->right() + Point{5, 17}, Anchor::Left);
    title->shrinkToWidth(255);
}

void BusinessItemCell::addStockingFigures()
{
    // A reference to the member itself, so addBar below finds the layer already set in the phase.
    const auto& layer = stocking.layer = infoLayer->add(Node::create());
    layer->add(popupText(fmt::format(" {}", item->getStockingPrice())), PricePlace, Anchor::Left)->shrinkToWidth(50);
    layer->add(popupText(GameUtils::FormattedTimeLong(item->getStockingTime())), TimePlace, Anchor::Left)
        ->shrinkToWidth(TimeWidth);
    layer->add(figureText("QTY: "), {180, 19})->shrinkToWidth(32);
    layer->add(popupText(std::to_string(item->getStackSize())), {195, 19}, Anchor::Left)->shrinkToWidth(34);
    addBar(stocking, "blue", "Stocking!");
}

void BusinessItemCell::addSellingFigures()
{
    const auto& layer = selling.layer = infoLayer->add(Node::create());
    layer->add(Sprite::create("ui-stock-popup-list-green-bar.png"), BarPlace);
    layer->add(figureText(fmt::format(": {}", item->getSellingPrice())), PricePlace, Anchor::Left);
    layer->add(figureText(GameUtils::FormattedTimeLong(item->getBaseSellingTime())), TimePlace, Anchor::Left)
        ->shrinkToWidth(TimeWidth);
    addBar(selling, "green", "Selling!");
}

void BusinessItemCell::addBar(Phase& phase, std::string_view colour, std::string_view caption)
{
    phase.layer->add(Sprite::create(SmallCoin), {98, 20});
    // The clock is at 8 and the bar at 4, so the clock stays in sight while the bar covers the
    // figures beneath it.
    phase.layer->add(Sprite::create(SmallClock), {240, 20}, 8);
    phase.bar = phase.layer->add(Node::create(), 4);
    phase.bar->add(Sprite::create(fmt::format("ui-stock-popup-list-{}-bar-fill.png", colour)), BarPlace);
    phase.progress =
        phase.bar->add(ProgressBar::create(fmt::format("ui-stock-popup-list-{}-bar.png", colour)), BarPlace);
    phase.bar->add(figureText(caption, Color::White), {102, 19}, Anchor::Left);
    phase.timeLeft = phase.bar->add(figureText("", Color::White), TimePlace, Anchor::Left);
}

void BusinessItemCell::addLock()
{
    lockLayer = contentLayer->add(Node::create());
    lockLayer->add(Sprite::create("ui-stock-popup-item-imagewin-overlay.png"), PicturePlace);
    lockLayer->add(Sprite::create("ui-stock-popup-lock.png"), PicturePlace);
    const auto notice = bodyText("Hire a worker to unlock this item!", 18, TextColor::Warning);
    lockLayer->add(notice, {119, PicturePlace.y}, Anchor::Left)->shrinkToWidth(230);
}

void BusinessItemCell::itemStateChanged(ItemState state)
{
    // Noted before the early returns, or update() would call again on each tick for a state that
    // changes nothing here. A sold item keeps the look it had.
    lastState = state;
    if (state == ItemState::Sold)
        return;
    lockLayer->setVisible(state == ItemState::Locked);
    infoLayer->setVisible(state != ItemState::Locked);
    // These tests lean on the order of ItemState: the cost shows for states before Stocking, the
    // earnings from Stocked on. A Stocked item thus shows its earnings without the bar, and a
    // Selling one with it.
    selling.layer->setVisible(state >= ItemState::Stocked);
    selling.bar->setVisible(state == ItemState::Selling);
    // A row that sees the stocking begin keeps its look: the item's card takes over.
    if (state == ItemState::Stocking)
        return;
    stocking.layer->setVisible(state < ItemState::Stocking);
    stocking.bar->setVisible(false);
}

void BusinessItemCell::update(float)
{
    if (item->getState() != lastState)
        itemStateChanged(item->getState());
    if (lastState == ItemState::Stocking)
        stocking.showProgress(item->getStockingTime(), item->getTimeTillStocked());
    else if (lastState == ItemState::Selling)
        selling.showProgress(item->getSellingTime(), item->getTimeTillSold());
}

void BusinessItemCell::Phase::showProgress(int total, int left) const
{
    progress->setPercentage(100 * fractionDone(total, left));
    timeLeft->setText(GameUtils::FormattedTimeLong(left));
    // Back to full size first, or a long text that was once shrunk would leave the shorter ones
    // after it small too.
    timeLeft->setScale(1);
    timeLeft->shrinkToWidth(TimeWidth);
}

} // namespace aror
