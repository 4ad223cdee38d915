#pragma once

#include "buildings/BusinessItemIcon.h"

namespace aror {

// Stands above a shop while one of its items is being stocked.
class BusinessStockingIcon : public BusinessItemIcon {
public:
    static Ref<BusinessStockingIcon> create() { return make<BusinessStockingIcon>(); }
    void init();

    void setItem(const Ref<StockableItem>& stocking);
    void showTray() override;
    void speedUpButtonCallback();
    void update(float dt) override;

private:
    static void instantStock(StockableItem& stocking);

    Ref<ProgressBar> progressOverlay;
};

} // namespace aror
