/*
 * Shows one item as a dial with its figures, a button and, while a rate bonus applies, a stamp in
 * place of the figures. init adds the dial first, because the figures and stamps are placed from
 * it, and ends by painting the current state. From then on update polls the item, and
 * itemStateChanged turns its state into face, status text, shading and percentage.
 */
#include "panels/buildings/StockAndSellCell.h"

#include "buildings/ItemManager.h"
#include "panels/PanelParts.h"
#include "panels/buildings/StockableItemButton.h"
#include "ui/CustomMenu.h"
#include "ui/Style.h"

namespace aror {
namespace {

constexpr std::string_view Dial = "ui-stock-dial-progress.png";
constexpr std::string_view IdleFace = "ui-stock-dial-complete-color.png";
constexpr std::string_view StockingFace = "ui-stock-dial-stocking-color.png";
constexpr std::string_view SellingFace = "ui-stock-dial-sell-color.png";

enum class Unit { Coins, Pieces };

// A caption and its value. The value does not count towards the row's size.
Ref<Node> figureRow(std::string_view caption, std::string_view value, Unit unit)
{
    const bool inCoins = unit == Unit::Coins;
    auto row = Node::create();
    const auto text = row->add(bodyText(caption, 12, Color::White), {inCoins ? 0 : -22, 0}, Anchor::BottomLeft);
    const Point textEnd{text->getX() + text->width(), -2};
    // A row of pieces gets a coin too, though hidden, because the coin's height sets the row's
    // height and so keeps the rows evenly spaced.
    const auto coin = row->add(Sprite::create(SmallCoin), textEnd, Anchor::BottomLeft);
    coin->setVisible(inCoins);

    const Point valuePlace = inCoins ? Point{textEnd.x + coin->width() + 1, 0} : textEnd;
    row->add(popupText(value), valuePlace, Anchor::BottomLeft)->shrinkToWidth(46);
    // With a caption 30 wide and a coin 12 wide, a coin row is 42 wide. A row of pieces starts at
    // -22 and leaves the coin out, which gives 8.
    row->setContentSize({textEnd.x + (inCoins ? coin->width() : 0), coin->height()});
    return row;
}

} // namespace

Ref<StockAndSellCell> StockAndSellCell::create(const std::string& itemKey, int menuPriority)
{
    return make<StockAndSellCell>(itemKey, menuPriority);
}

bool StockAndSellCell::init(const std::string& itemKey, int menuPriority)
{
    item = ItemManager::sharedManager().itemForKey(itemKey);
    if (!item) {
        logWarning("There is no item {} to show", itemKey);
        return false;
    }
    itemState = item->getState();
    setContentSize(add(Sprite::create("ui-stock-tray.png"), Point{}, Anchor::BottomLeft)->getContentSize());

    const Point top{width() / 2, height() - 5};
    add(bodyTitleText(item->getItemName(), 0.7f * width(), Align::Centre), top - Point{0, 5}, Anchor::Top);
    addDial(top - Point{0, 65});
    addFigures(dial->bottom());
    sellRateStamp = addStamp("ui-stamp-increase-sell-rate.1.png", dial->bottom() - Point{0, 5});
    stockRateStamp = addStamp("ui-stamp-increase-stock-rate.1.png", dial->bottom() - Point{0, 3});

    const auto menu = add(CustomMenu::create(menuPriority), Point{});
    button = menu->add(StockableItemButton::create(item), {top.x, 15}, Anchor::Bottom);
    scheduleUpdate();
    itemStateChanged();
    return true;
}

void StockAndSellCell::addDial(Point top)
{
    dial = add(Sprite::create(Dial), top, Anchor::Top);
    dialColour = add(Sprite::create(SellingFace), top, Anchor::Top);
    const Point centre = dialColour->getBoundingBox().centre();
    add(Sprite::create(item->getThumbName()), centre);

    const auto stencil = Sprite::create(Dial);
    stencil->place(top, Anchor::Top);
    fill = ColorLayer::create(Color::Black.withAlpha(120), dial->getContentSize());
    // A colour layer ignores its anchor when placed unless told otherwise. The shade has to stand
    // on the bottom centre of the dial, so that scaling it in Y lowers its top edge and leaves its
    // base where it is.
    fill->setIgnoresAnchor(false);
    add(ClippingNode::create(stencil, 0))->add(fill, dial->bottom(), Anchor::Bottom);

    // The labels are added after the shade, so they are drawn over it.
    percentLabel = add(bodyTitleText("0%"), centre);
    statusLabel = add(popupText("", 0.8f * dialColour->width(), Align::Centre), centre - Point{0, 40}, Anchor::Bottom);
}

void StockAndSellCell::addFigures(Point dialBottom)
{
    displayLayer = add(Node::create());
    Point place = dialBottom - Point{dial->width() / 6, 10};
    // These values are read once, at init; update repaints the state but not the figures.
    for (const auto& row : {figureRow("Cost: ", fmt::format(" {}", item->getStockingPrice()), Unit::Coins),
                            figureRow("QTY: ", fmt::format(" {}", item->getStackSize()), Unit::Pieces),
                            figureRow("Earns: ", fmt::format(" +{}", item->getSellingPrice()), Unit::Coins)}) {
        displayLayer->add(row, place, Anchor::Centre);
        place.y -= row->height();
    }
}

Ref<Sprite> StockAndSellCell::addStamp(std::string_view picture, Point top)
{
    return add(Sprite::create(picture), top, Anchor::Top);
}

void StockAndSellCell::setIndex(int place)
{
    index = place;
    // The text of a locked item depends on the place, so the cell is painted again at once.
    itemStateChanged();
}

void StockAndSellCell::update(float)
{
    itemState = item->getState();
    itemStateChanged();
}

void StockAndSellCell::itemStateChanged()
{
    const auto& items = ItemManager::sharedManager();
    // A stamp needs both its state and an increment above zero. An item has one state at a time,
    // so the stamps never show together, and the figures return when neither does.
    stockRateStamp->setVisible(itemState == ItemState::Stocking && items.getStockRateIncrement() > 0);
    sellRateStamp->setVisible(itemState == ItemState::Selling && items.getSellRateIncrement() > 0);
    displayLayer->setVisible(!stockRateStamp->isVisible() && !sellRateStamp->isVisible());

    // The shading runs from 1, the whole dial darkened, to 0, none of it. Locked and unavailable
    // items stay dark, stocking and selling ones clear with progress, and the rest are clear.
    switch (itemState) {
    case ItemState::Locked:
        // Places count from 0, so place 0 has its own singular wording and place 2 asks for 3
        // workers.
        showDial(IdleFace, index == 0 ? "Hire a Worker To Stock" : fmt::format("Hire {} Workers To Stock", index + 1),
                 1);
        break;
    case ItemState::Unavailable:
        showDial(IdleFace, "", 1);
        break;
    case ItemState::CanStock:
        showDial(IdleFace, "Available", 0);
        break;
    case ItemState::Stocking:
        showProgress(StockingFace, "Stocking...", fractionDone(item->getStockingTime(), item->getTimeTillStocked()));
        break;
    case ItemState::Stocked:
        showDial(StockingFace, "Available", 0);
        break;
    case ItemState::Selling:
        showProgress(SellingFace, "Selling...", fractionDone(item->getSellingTime(), item->getTimeTillSold()));
        break;
    case ItemState::Sold:
        showDial(IdleFace, "", 0);
        break;
    }
}

void StockAndSellCell::showProgress(std::string_view face, std::string_view status, float done)
{
    // A quarter done leaves 0.75 of the dial shaded and reads 25%.
    showDial(face, status, 1 - done, fmt::format("{:.0f}%", 100 * done));
}

void StockAndSellCell::showDial(std::string_view face, std::string_view status, float shaded, std::string_view percent)
{
    // This runs at every update, so the picture is replaced only when the face differs.
    if (dialColour->getPicture() != face)
        dialColour->setPicture(face);
    statusLabel->setText(status);
    percentLabel->setText(percent);
    fill->setScaleY(shaded);
}

} // namespace aror
