#pragma once

#include "buildings/StockableItemDelegate.h"

namespace aror {

enum class ItemState {
    // The shop has too few workers for it.
    Locked = 0,
    // The shop is busy with another item.
    Unavailable = 1,
    CanStock = 2,
    Stocking = 3,
    Stocked = 4,
    Selling = 5,
    // Lasts only while the end of the sale is announced.
    Sold = 6,
};

// One of a shop's goods. The player pays to stock it, waits, starts the sale, and is paid a share on every tick. The
// item counts and pays; its business decides the states that depend on the other items and the staff.
class StockableItem : public Object {
public:
    static Ref<StockableItem> create(const Value& entry, const std::string& key)
    {
        return make<StockableItem>(entry, key);
    }
    void init(const Value& entry, const std::string& key);
    void load(const Value& saved);

    // Each acts only in the state that it leaves.
    void startStocking();
    void finishedStocking();
    void startSelling();
    void finishedSelling();

    // Skipping the wait for gems, with and without asking first.
    void promptInstantStock();
    void promptInstantSell();
    void instantStock();
    void instantSell();

    // One tick is one second.
    void update(float dt) override;
    // What runs out meanwhile ends at the next tick.
    void updateForInterval(std::int64_t seconds);

    ItemState getState() const { return state; }
    void setState(ItemState next) { state = next; }
    int getTimeTillStocked() const { return timeTillStocked; }
    int getTimeTillSold() const { return timeTillSold; }
    int getCurrentPayout() const { return currentPayout; }

    // The base values less their percentages. Times are at least 1 and prices at least 0.
    int getStockingTime() const;
    int getSellingTime() const;
    int getStockingPrice() const;
    int getSellingPrice() const;

    int getStockingTimeDiscount() const;
    int getSellingTimeDiscount() const;
    int getStockingPriceDiscount() const;
    int getSellingPriceDiscount() const;

    int getBaseStockingTime() const { return baseStockingTime; }
    int getBaseSellingTime() const { return baseSellingTime; }
    int getBaseStockingPrice() const { return baseStockingPrice; }
    int getBaseSellingPrice() const { return baseSellingPrice; }

    const std::string& getItemKey() const { return itemKey; }
    const std::string& getItemName() const { return itemName; }
    const std::string& getItemBlurb() const { return itemBlurb; }
    const std::string& getThumbName() const { return thumbName; }
    const std::string& getImageName() const { return imageName; }
    const std::string& getOpenGraphID() const { return openGraphID; }
    const std::string& getOpenGraphEvent() const { return openGraphEvent; }
    int getTier() const { return tier; }
    int getStackSize() const { return stackSize; }

    Ref<StockableItemDelegate> getDelegate() const { return delegate.lock(); }
    void setDelegate(const Ref<StockableItemDelegate>& listener) { delegate = listener; }

private:
    // What so many seconds of selling earn. The remainder of the price is never paid.
    int earningsFor(int seconds) const;
    int sellFor(int seconds);
    bool payToSkip(int seconds, std::string_view verb, std::string_view activity);
    void logStart(std::string_view activity) const;
    void logSpeedup(std::string_view outcome, std::string_view activity) const;

    ItemState state = ItemState::Locked;
    int timeTillStocked = 0;
    int timeTillSold = 0;
    int currentPayout = 0;

    int baseStockingTime = 0;
    int baseSellingTime = 0;
    int baseStockingPrice = 0;
    int baseSellingPrice = 0;

    std::string itemKey;
    std::string itemName;
    std::string itemBlurb;
    std::string thumbName;
    std::string imageName = "item-image.png";
    std::string openGraphID;
    std::string openGraphEvent;
    int tier = 0;
    int stackSize = 0;
    Weak<StockableItemDelegate> delegate;
};

} // namespace aror
