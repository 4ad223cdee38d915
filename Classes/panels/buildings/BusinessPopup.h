#pragma once

#include "panels/buildings/BuildingPanel.h"

namespace aror {

class BusinessModel;
class ItemMission;
class StockableItem;

// A shop's panel: a row of its three items beside a column of its jobs. It also guides the player's hand through the
// first goals of stocking and selling.
class BusinessPopup : public BuildingPanel {
public:
    // Null for a key that names no business.
    static Ref<BusinessPopup> create(const std::string& businessKey);
    bool init(const std::string& businessKey);

    void refresh() override;
    const std::string& getBusinessKey() const;

    void updateItemsLayer();
    void updateWorkersLayer();
    void showStockAndSellHints();

private:
    void addLayers();
    // Null unless the goal names an item of this shop.
    Ref<StockableItem> itemOf(const ItemMission& goal) const;
    void showStockHint(const ItemMission& goal, float pointerX);
    void pointAtItemButton(float x, std::string_view text) const;
    void leadToStockingIcon() const;

    Ref<BusinessModel> business;
    Ref<Node> itemsLayer;
    Ref<Node> workersLayer;
};

} // namespace aror
