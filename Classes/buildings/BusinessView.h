/*
 * Declares how a shop appears on the map: the BuildingView hooks it overrides, the popups it can
 * open, and one call for each turn of its items' stock-and-sell cycle. The private helpers and the
 * three icon references serve those calls.
 */
#pragma once

#include "buildings/BuildingView.h"

namespace aror {

// Named here without their headers, so code that reaches into a model, an icon or an item through
// this class has to include the matching header itself.
class BusinessModel;
class BusinessSellingIcon;
class BusinessStockingIcon;
class StockableItem;

// A shop on the map. Its icons follow the stock-and-sell cycle, and a tap opens its items.
class BusinessView : public BuildingView {
public:
    static Ref<BusinessView> create(const Value& entry, const std::string& id) { return make<BusinessView>(entry, id); }
    void init(const Value& entry, const std::string& id);

    bool selected() override;
    void finishedConstruction() override;
    void showRevealDialog() override;
    void setDarkened(bool dark) override;
    void finishCharacterAction(const Ref<CharacterView>& character) override;

    void showItems();
    void showWorkers();
    void showOwner();

    void setIdle();
    void setBusy();

    // The stock cycle
    void itemStartedStocking(const std::string& itemKey);
    // Unlike the calls that start a step, the finishing ones carry no item id, so an
    // implementation that needs the item must find it by itself.
    void itemFinishedStocking();
    void itemNeedsSelling(const std::string& itemKey);
    void itemStartedSelling(const std::string& itemKey);
    void itemFinishedSelling();
    void stockedIconPressed();
    void promptInstantCompleteStocking();
    void promptInstantCompleteSelling();

    // These getters hand out references to the view's own members. Copy the Ref to hold on to an
    // icon beyond a change of the member.
    const Ref<BuildingAlertIcon>& getIdleIcon() const { return idleIcon; }
    const Ref<BusinessSellingIcon>& getStockedIcon() const { return stockedIcon; }
    const Ref<BusinessStockingIcon>& getStockingIcon() const { return stockingIcon; }

private:
    Ref<BusinessModel> getBusinessModel() const;
    void addTrayButtons();
    Ref<MenuItem> getTrayButton(int tag) const;
    static void setPulsing(MenuItem& button, bool pulsing);
    void showWaiting(const StockableItem& item);
    void showSelling(const Ref<StockableItem>& item);
    void pointAtStockedIcon(std::string_view text);
    void updateHints();

    Ref<BuildingAlertIcon> idleIcon;
    Ref<BusinessSellingIcon> stockedIcon;
    Ref<BusinessStockingIcon> stockingIcon;
};

} // namespace aror
