#pragma once

#include "buildings/StockableItemDelegate.h"
#include "panels/buildings/BuildingPopup.h"

namespace aror {

class BusinessStockingCellLarge;

// A shop's items as a list. While one of them is stocking or waits to be sold, its large card takes the list's place.
// The newest of these popups is the items' delegate.
class BusinessItemsPopup : public BuildingPopup, public StockableItemDelegate {
public:
    // Null for a key that names no business.
    static Ref<BusinessItemsPopup> create(const std::string& businessKey);
    bool init(const std::string& businessKey);

    void refresh() override { table->reloadData(); }

    void itemStartedStocking(const std::string& itemKey) override;
    void itemStoppedStocking(const std::string& itemKey) override;
    void itemStartedSelling(const std::string& itemKey) override;

protected:
    void onEnded() override;

private:
    void addCard(const std::string& itemKey);
    // Shows that item's card and answers it, or the list when there is no such card.
    Ref<BusinessStockingCellLarge> showCard(const std::string& itemKey);

    Ref<TableView> table;
    Dictionary<Ref<BusinessStockingCellLarge>> largeCells;
    Ref<Label> heading;
};

} // namespace aror
