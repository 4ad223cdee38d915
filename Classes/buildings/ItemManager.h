#pragma once

#include "buildings/StockableItem.h"

namespace aror {

class BusinessModel;

// Holds every shop's items under their ids and keeps their clocks running. It knows their base values and what is
// taken off them, and tells an item's region of its progress.
class ItemManager : public Object {
public:
    static ItemManager& sharedManager();
    // The player came back through an "item stocked" notification.
    static void receivedNotificationWithData(const Value& data);
    void init();

    void itemCreated(const Ref<StockableItem>& item) { items.set(item->getItemKey(), item); }
    // Both are null for an unknown id.
    Ref<StockableItem> itemForKey(const std::string& key) const { return items.get(key); }
    Ref<BusinessModel> businessForItem(const std::string& key) const;
    const Value& getAllItemsInfo() const { return allItemsInfo; }
    std::string getThumbnailForItem(const std::string& key) const;
    std::string getThumbnailForRandomItem() const;

    // What the player asks for
    void startStockingItem(const std::string& key);
    void startSellingItem(const std::string& key);
    void hireWorkerForItem(const std::string& key);

    // What the items report
    void itemStartedStocking(const std::string& key);
    void itemFinishedStocking(const std::string& key);
    void itemStartedSelling(const std::string& key);
    void itemFinishedSelling(const std::string& key);

    // Base values
    int getStockingPriceForItem(const StockableItem& item) const;
    int getStockingTimeForItem(const StockableItem& item) const { return entryOf(item)["stocktime"].toInt(); }
    int getSellingPriceForItem(const StockableItem& item) const { return entryOf(item)["itemroi"].toInt(); }
    int getSellingTimeForItem(const StockableItem& item) const { return entryOf(item)["itemreturn"].toInt(); }

    // The percentages taken off them
    int getStockingPriceDiscountForItem(const StockableItem& item) const;
    int getStockingTimeDiscountForItem(const StockableItem& item) const;
    int getSellingPriceDiscountForItem(const StockableItem&) const { return 0; }
    int getSellingTimeDiscountForItem(const StockableItem&) const { return getSellRateIncrement(); }

    // The Christmas rewards' shares of those percentages. Each setter *adds* to its share; none is saved.
    int getDiscount() const { return clampToInt(discount); }
    int getStockRateIncrement() const { return clampToInt(stockRateIncrement); }
    int getSellRateIncrement() const { return clampToInt(sellRateIncrement); }
    void setDiscount(std::int64_t percent) { discount += percent; }
    void setStockRateIncrement(std::int64_t percent) { stockRateIncrement += percent; }
    void setSellRateIncrement(std::int64_t percent) { sellRateIncrement += percent; }

    // Driven by the world's tick.
    void update(float dt) override;
    void updateForInterval(std::int64_t seconds);
    // Queues a local notification for every item that is stocking.
    void setNotifications() const;

private:
    const Value& entryOf(const StockableItem& item) const { return allItemsInfo[item.getItemKey()]; }

    Dictionary<Ref<StockableItem>> items;
    Value allItemsInfo;
    std::int64_t discount = 0;
    std::int64_t stockRateIncrement = 0;
    std::int64_t sellRateIncrement = 0;
};

} // namespace aror
