#pragma once

#include "buildings/BuildingModel.h"
#include "buildings/StockableItem.h"

namespace aror {

// A shop with its three items, its workers and its owner. It keeps the rules that concern the shop as a whole: each
// worker unlocks one more item, only one item stocks at a time, and nobody is fired meanwhile.
class BusinessModel : public BuildingModel {
public:
    static Ref<BusinessModel> create(const Value& entry, const std::string& id)
    {
        return make<BusinessModel>(entry, id);
    }
    void init(const Value& entry, const std::string& id);
    void load(const Value& saved) override;
    // Brings the owner into the street.
    void constructionCompleted(bool loading) override;

    const std::string& getOwnerKey() const { return ownerKey; }

    // Workers, in the order they were hired
    const std::vector<std::string>& getWorkers() const { return workers; }
    bool hasWorker(const std::string& key) const;
    void hireWorker(const std::string& key);
    // False while an item stocks, and for someone who does not work here.
    bool fireWorker(const std::string& key);
    int getNumberOfDreamJobbers() const;
    int getTotalSkill() const;

    // Items, by their ids
    const std::vector<std::string>& getItems() const { return items; }
    // Stocked but not selling yet, oldest first.
    const std::vector<std::string>& getUnsoldItems() const { return unsoldItems; }
    bool isStocking() const { return stocking; }
    // No item is on its way or waits for another.
    bool isIdle() const;
    // Null when no item is in that state. Of several that are stocked or selling, chance picks one.
    Ref<StockableItem> getStockingItem() const;
    Ref<StockableItem> getStockedItem() const { return pickItem(ItemState::Stocked); }
    Ref<StockableItem> getSellingItem() const { return pickItem(ItemState::Selling); }

    void itemStartedStocking(const std::string& id);
    void itemFinishedStocking(const std::string& id);
    void itemStartedSelling(const std::string& id);
    void itemFinishedSelling(const std::string& id);
    void addItemToBeSold(const std::string& id);

private:
    void welcomeOwner() const;
    std::vector<Ref<StockableItem>> itemsIn(ItemState wanted) const;
    Ref<StockableItem> pickItem(ItemState wanted) const;
    // Gives every item in that state the one that the staff and the stocking allow it now.
    void settleItemsIn(ItemState former);

    std::vector<std::string> items;
    std::vector<std::string> workers;
    std::vector<std::string> unsoldItems;
    std::string ownerKey;
    bool stocking = false;
};

} // namespace aror
