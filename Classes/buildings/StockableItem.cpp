/*
 * Runs one item through its cycle, from CanStock through Stocking, Stocked and Selling to Sold.
 * The methods that start or finish a step check the state first, so a call at the wrong stage does
 * nothing. Starting sets a countdown and then reports through ItemManager; update takes one off
 * per tick and finishes the step at zero, while the instant methods finish it early. Sale coins
 * arrive bit by bit through sellFor, and finishedSelling pays for the time still left.
 */
#include "buildings/StockableItem.h"

#include "buildings/BuildingController.h"
#include "buildings/BusinessModel.h"
#include "buildings/ItemManager.h"
#include "core/Analytics.h"
#include "core/Events.h"
#include "core/Wallet.h"
#include "platform/QVAnalytics.h"
#include "ui/HUD.h"
#include "ui/HintsLayer.h"
#include "ui/Prompts.h"

namespace aror {

namespace {

// Works in 64 bits so that base times percent can't overflow. The saving is rounded down: a base
// of 90 with 25 percent off gives 90 - 22 = 68. A percentage of 100 or more ends at the minimum.
int reduced(std::int64_t base, int percent, int minimum)
{
    return std::max(minimum, clampToInt(static_cast<double>(base - base * percent / 100)));
}

void offerToSkip(std::string_view verb, int seconds, Callback pay)
{
    const int cost = Wallet::getGemCostForTime(seconds);
    showGemPrompt("Finish Instantly", fmt::format("{} instantly for {}?", verb, gemsText(cost)), cost, std::move(pay));
}

} // namespace

void StockableItem::init(const Value& entry, const std::string& key)
{
    // The key has to be set before the base values are read below, because the manager finds the
    // item's record by it.
    itemKey = key;
    itemName = entry["name"].text();
    itemBlurb = entry["description"].text();
    openGraphID = entry["open_graph_id"].text();
    openGraphEvent = entry["open_graph_event"].text();
    thumbName = entry["thumbnail"].text();
    tier = entry["tier"].toInt();
    stackSize = entry["quantity"].toInt();

    const ItemManager& manager = ItemManager::sharedManager();
    baseSellingTime = manager.getSellingTimeForItem(*this);
    baseStockingTime = manager.getStockingTimeForItem(*this);
    baseSellingPrice = manager.getSellingPriceForItem(*this);
    baseStockingPrice = manager.getStockingPriceForItem(*this);
}

void StockableItem::load(const Value& saved)
{
    // Without a business the saved entry is ignored, and the item keeps the state it was created
    // with.
    const auto business = ItemManager::sharedManager().businessForItem(itemKey);
    if (!business)
        return;
    state = static_cast<ItemState>(saved["state"].toInt());
    if (state == ItemState::Stocking) {
        // Only the countdown that belongs to the saved state is restored. A stocked item has no
        // clock and goes back to its business instead.
        timeTillStocked = saved["statetime"].toInt();
        business->getBuildingController()->itemIsStocking(itemKey);
    } else if (state == ItemState::Stocked) {
        business->addItemToBeSold(itemKey);
    } else if (state == ItemState::Selling) {
        timeTillSold = saved["statetime"].toInt();
    }
}

// Prices and times

int StockableItem::getStockingTime() const
{
    return reduced(baseStockingTime, getStockingTimeDiscount(), 1);
}

int StockableItem::getSellingTime() const
{
    // The minimum of 1 also protects earningsFor, which divides by this time.
    return reduced(baseSellingTime, getSellingTimeDiscount(), 1);
}

int StockableItem::getStockingPrice() const
{
    return reduced(baseStockingPrice, getStockingPriceDiscount(), 0);
}

int StockableItem::getSellingPrice() const
{
    return reduced(baseSellingPrice, getSellingPriceDiscount(), 0);
}

int StockableItem::getStockingTimeDiscount() const
{
    return ItemManager::sharedManager().getStockingTimeDiscountForItem(*this);
}

int StockableItem::getSellingTimeDiscount() const
{
    return ItemManager::sharedManager().getSellingTimeDiscountForItem(*this);
}

int StockableItem::getStockingPriceDiscount() const
{
    return ItemManager::sharedManager().getStockingPriceDiscountForItem(*this);
}

int StockableItem::getSellingPriceDiscount() const
{
    return ItemManager::sharedManager().getSellingPriceDiscountForItem(*this);
}

int StockableItem::earningsFor(int seconds) const
{
    // The share per second is a whole number: 100 coins over 30 seconds give 3 a second, so 10
    // seconds earn 30.
    const int share = getSellingPrice() / getSellingTime();
    return clampToInt(static_cast<double>(share) * seconds);
}

// The cycle

void StockableItem::startStocking()
{
    if (state != ItemState::CanStock)
        return;
    // Only asks whether the coins are there; this method doesn't take them itself. On refusal
    // nothing has been posted or changed yet.
    if (!Wallet::sharedWallet().canSpendCoins(getStockingPrice())) {
        Analytics::getInstance().trackEvent(fmt::format("tried to stock {} but not enough coins", itemKey));
        showStoreAlert("Not enough coins to stock this item!");
        return;
    }
    post(Event::StockingItem, this);
    // Set before the reports go out, so that whoever receives them already reads the new
    // countdown. The discount is applied here once, and a later change doesn't alter a wait that
    // is running.
    timeTillStocked = getStockingTime();
    ItemManager::sharedManager().itemStartedStocking(itemKey);
    if (const auto listener = getDelegate())
        listener->itemStartedStocking(itemKey);
    HUD::commonHUD().refreshOverlays();
    logStart("Stocking");
}

void StockableItem::finishedStocking()
{
    if (state != ItemState::Stocking)
        return;
    // Reached from update with the countdown at zero, or from instantStock with time still on it,
    // so nothing here may rely on timeTillStocked being 0.
    post(Event::StockItem, this);
    postValue(Event::WorldEventReceived, WorldEvent::ItemStocked);
    ItemManager::sharedManager().itemFinishedStocking(itemKey);
    if (const auto listener = getDelegate())
        listener->itemStoppedStocking(itemKey);
    HUD::commonHUD().refreshOverlays();
}

void StockableItem::startSelling()
{
    if (state != ItemState::Stocked)
        return;
    post(Event::SellingItem, this);
    audio().playEffect("Cash.caf");
    timeTillSold = getSellingTime();
    // The payout counts the coins of one sale, so it starts again from zero here.
    currentPayout = 0;
    ItemManager::sharedManager().itemStartedSelling(itemKey);
    if (const auto listener = getDelegate())
        listener->itemStartedSelling(itemKey);
    HUD::commonHUD().refreshOverlays();
    logStart("Selling");
}

void StockableItem::finishedSelling()
{
    if (state != ItemState::Selling)
        return;
    // After a normal countdown nothing is left and sellFor has paid for every second. After
    // instantSell this pays for the rest in one go: 20 seconds left at 3 coins a second bring 60.
    if (timeTillSold > 0)
        Wallet::sharedWallet().addCoins(earningsFor(timeTillSold));
    // Changed before anyone is told, so a second call made from a listener stops at the check
    // above and can't pay twice.
    state = ItemState::Sold;
    post(Event::SellItem, this);
    ItemManager::sharedManager().itemFinishedSelling(itemKey);
    HUD::commonHUD().refreshOverlays();
}

void StockableItem::logStart(std::string_view activity) const
{
    logEvent(fmt::format("Started Item {}", activity), Value::dictionary({{"name", itemName}, {"tier", tier}}));
    logEvent(fmt::format("Started Item {} - Tier {}", activity, tier));
}

// Time

void StockableItem::update(float)
{
    if (state == ItemState::Stocking) {
        // Each call counts as one second, whatever the time step. A countdown already at or below
        // zero, as updateForInterval can leave it, becomes 0 here and finishes on this tick.
        timeTillStocked = std::max(timeTillStocked, 1) - 1;
        if (timeTillStocked == 0)
            finishedStocking();
    } else if (state == ItemState::Selling) {
        sellFor(1);
        if (timeTillSold == 0)
            finishedSelling();
    }
}

void StockableItem::updateForInterval(std::int64_t seconds)
{
    // Stocking may go below zero here: 10 seconds left and 60 away leave -50, and the next update
    // finishes the step. The sale is paid by the sellFor call inside the log statement, so that
    // call must stay even if the logging goes. A negative interval is kept from it, as it would
    // lengthen the sale and take coins back.
    if (state == ItemState::Stocking)
        timeTillStocked = clampToInt(timeTillStocked - static_cast<double>(seconds));
    else if (state == ItemState::Selling && seconds >= 0)
        logDebug("Paying out {} after resume", sellFor(clampToInt(static_cast<double>(seconds))));
}

// Pays for as many of the seconds as the sale has left, and answers the coins.
int StockableItem::sellFor(int seconds)
{
    // A countdown below zero counts as nothing left. With 5 seconds left and 60 asked for, 5 are
    // paid; finishing the sale is left to update.
    timeTillSold = std::max(timeTillSold, 0);
    const int sold = std::min(seconds, timeTillSold);
    if (sold == 0)
        return 0;
    timeTillSold -= sold;
    const int coins = earningsFor(sold);
    currentPayout = clampToInt(static_cast<double>(currentPayout) + coins);
    Wallet::sharedWallet().addCoins(coins);
    return coins;
}

// Skipping the wait

void StockableItem::promptInstantStock()
{
    offerToSkip("Stock", timeTillStocked, weakCall(this, &StockableItem::instantStock));
}

void StockableItem::promptInstantSell()
{
    offerToSkip("Sell", timeTillSold, weakCall(this, &StockableItem::instantSell));
}

void StockableItem::instantStock()
{
    // The item may have finished while the prompt was open. If not, the cost is worked out again
    // from the time left now, so it can differ from the one offered.
    if (state != ItemState::Stocking)
        return;
    HintsLayer::sharedLayer().resetPointer();
    if (!payToSkip(timeTillStocked, "stock", "Stocking"))
        return;
    post(Event::StockItemInstant, this);
    finishedStocking();
    logSpeedup("Spedup", "Stocking");
}

void StockableItem::instantSell()
{
    if (state != ItemState::Selling || !payToSkip(timeTillSold, "sell", "Selling"))
        return;
    // Posted while the item is still selling and its remaining time is untouched; finishedSelling
    // then pays for that time.
    post(Event::SellItemInstant, this);
    finishedSelling();
    logSpeedup("Spedup", "Selling");
}

// Opens the store when the gems are short.
bool StockableItem::payToSkip(int seconds, std::string_view verb, std::string_view activity)
{
    // Compares the cost with the wallet and tracks the outcome, but takes no gems itself. True
    // means that the caller may go on.
    const int cost = Wallet::getGemCostForTime(seconds);
    if (Wallet::sharedWallet().canSpendGems(cost)) {
        Analytics::getInstance().trackEvent(fmt::format("{} {} instantly for {}", verb, itemKey, gemsText(cost)));
        return true;
    }
    Analytics::getInstance().trackEvent(fmt::format("tried to {} {} instantly but not enough gems", verb, itemKey));
    HUD::commonHUD().showShop();
    logSpeedup("Failed to Speedup", activity);
    return false;
}

void StockableItem::logSpeedup(std::string_view outcome, std::string_view activity) const
{
    logEvent(fmt::format("User {} {}", outcome, activity));
    logEvent(fmt::format("User {} {} {}", outcome, activity, itemName));
}

} // namespace aror
