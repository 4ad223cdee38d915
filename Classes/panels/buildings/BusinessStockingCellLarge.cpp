/*
 * Shows one item at large with a single button that changes its meaning. The owner calls
 * itemStartedStocking or itemStocked as the item moves on, and showForm then swaps the button's
 * text, its action and the progress part together. To hurry an item, instantStockPrompt quotes a
 * price and hands over to instantStock, which checks the item again before it acts. The countdown
 * is read from the item on each update, so the card keeps no time of its own.
 */
#include "panels/buildings/BusinessStockingCellLarge.h"

#include "buildings/StockableItem.h"
#include "core/Analytics.h"
#include "core/GameUtils.h"
#include "core/Wallet.h"
#include "panels/PanelParts.h"
#include "ui/ControlsManager.h"
#include "ui/CustomMenu.h"
#include "ui/Prompts.h"

namespace aror {
namespace {

constexpr Color Ink{103, 19, 0};
constexpr float TextX = 170;
constexpr float TextWidth = 240;

} // namespace

Ref<BusinessStockingCellLarge> BusinessStockingCellLarge::create(const Ref<StockableItem>& item, int menuPriority)
{
    return make<BusinessStockingCellLarge>(item, menuPriority);
}

void BusinessStockingCellLarge::init(const Ref<StockableItem>& shown, int menuPriority)
{
    item = shown;
    setAnchor(Anchor::Centre);
    setContentSize({425, 237});
    add(Sprite::create("ui-stock-popup-bg.png"), middle());
    addPicture();
    addProgress();
    addTexts();
    addButton(menuPriority);
    // Only after addProgress, as update() writes to the label and the bar made there. The call
    // with 0 fills them before the first tick.
    scheduleUpdate();
    update(0);
}

void BusinessStockingCellLarge::addPicture()
{
    constexpr Point Place{83, 155};
    add(Sprite::create("ui-stock-thumbnail.png"), Place, 2);
    GameUtils::resizeNodeToFitFrame({120, 110}, add(Sprite::create(item->getThumbName()), Place, 3));
    add(Sprite::create("ui-stock-thumbnail-shine.png"), Place, 4);
}

void BusinessStockingCellLarge::addProgress()
{
    // Holds all that concerns the countdown, so that showForm can hide it with one call.
    stockingLayer = add(Node::create());
    stockingLayer->add(Sprite::create("ui-stock-progress-bg.png"), {83, 26});
    progressBar = stockingLayer->add(ProgressBar::create("ui-stock-progress-bar.png"), {83, 27});
    stockingLayer->add(Sprite::create(SmallClock), {50, 48});
    timeLabel = stockingLayer->add(popupText(""), {70, 48}, Anchor::Left);
}

void BusinessStockingCellLarge::addTexts()
{
    add(subtitleText(item->getItemName()), {TextX, 204}, Anchor::Left)->shrinkToWidth(TextWidth);
    add(bodyText(item->getItemBlurb(), 15, Ink), {TextX, 185}, Anchor::Left)->shrinkToWidth(TextWidth);
    add(Sprite::create(SmallCoin), {220, 158});
    addFigure("Earns:", std::to_string(item->getSellingPrice()), {241, 158});
    addFigure("Quantity:", std::to_string(item->getStackSize()), {240, 135});
    addFigure("Skill Bonus:", fmt::format("+ {}% OFF", item->getStockingPriceDiscount()), {240, 112});
}

void BusinessStockingCellLarge::addFigure(std::string_view caption, std::string_view value, Point valuePlace)
{
    // The caption may reach to 2 short of its value: for a value at 241 that is 241 - 170 - 2 =
    // 69.
    add(bodyText(caption, 15, Ink), {TextX, valuePlace.y}, Anchor::Left)->shrinkToWidth(valuePlace.x - TextX - 2);
    add(popupText(value), valuePlace, Anchor::Left);
}

void BusinessStockingCellLarge::addButton(int menuPriority)
{
    // Each face of the button needs a label of its own, since a node has one parent. Both labels
    // go into buttonLabels, so that the text can change on the two faces alike.
    const auto makeFace = [this] {
        auto face = Sprite::create("ui-popup-green-but-large.png");
        buttonLabels.push_back(face->add(bodyTitleText("Speed Up"), face->middle() - Point{2, 3}));
        return face;
    };
    const auto pressed = makeFace();
    pressed->add(Sprite::create("ui-popup-but-overlay-large.png"), pressed->middle());
    // Until the owner picks a form, the button offers to speed up.
    button =
        MenuItemSprite::create(makeFace(), pressed, weakCall(this, &BusinessStockingCellLarge::instantStockPrompt));
    add(CustomMenu::create(menuPriority), Point{})->add(button, {368, 31});
    ControlsManager::defaultManager().registerControl(button, "cid-stockcell-speedup");
}

// Keeps running in the selling form too, where its results are hidden.
void BusinessStockingCellLarge::update(float)
{
    timeLabel->setText(GameUtils::FormattedTimeLong(item->getTimeTillStocked()));
    progressBar->setPercentage(100 * fractionDone(item->getStockingTime(), item->getTimeTillStocked()));
}

void BusinessStockingCellLarge::itemStartedStocking()
{
    showForm("Speed up!", weakCall(this, &BusinessStockingCellLarge::instantStockPrompt), true);
}

void BusinessStockingCellLarge::itemStocked()
{
    showForm("Sell!", weakCall(this, &BusinessStockingCellLarge::startSelling), false);
}

void BusinessStockingCellLarge::showForm(std::string_view buttonText, Callback action, bool stocking)
{
    // Both labels change, or the button would show its former text while held down.
    for (const auto& label : buttonLabels)
        label->setText(buttonText);
    button->setCallback(std::move(action));
    stockingLayer->setVisible(stocking);
}

void BusinessStockingCellLarge::startSelling()
{
    // The state is checked at the tap, so a tap that comes after the item has left Stocked does
    // nothing.
    if (item->getState() == ItemState::Stocked)
        item->startSelling();
}

void BusinessStockingCellLarge::instantStockPrompt()
{
    // This price is only for the question; instantStock works out its own.
    const int cost = Wallet::getGemCostForTime(item->getTimeTillStocked());
    showGemPrompt("Finish Instantly", fmt::format("Stock instantly for {}?", gemsText(cost)), cost,
                  weakCall(this, &BusinessStockingCellLarge::instantStock));
}

void BusinessStockingCellLarge::instantStock()
{
    // The item may have finished by itself while the prompt was open, and then there is nothing
    // left to hurry.
    if (item->getState() != ItemState::Stocking)
        return;
    // Worked out anew from the time left now, which has run down since the prompt, so it can
    // differ from the price quoted there.
    const int cost = Wallet::getGemCostForTime(item->getTimeTillStocked());
    auto& analytics = Analytics::getInstance();
    if (Wallet::sharedWallet().canSpendGems(cost)) {
        analytics.trackEvent(fmt::format("stock {} instantly for {}", item->getItemKey(), gemsText(cost)));
        item->finishedStocking();
    } else {
        // The item goes on stocking at its usual pace.
        analytics.trackEvent(fmt::format("tried to stock {} instantly but not enough gems", item->getItemKey()));
        showOutOfGemsAlert();
    }
}

} // namespace aror
