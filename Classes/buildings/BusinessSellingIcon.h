#pragma once

#include "buildings/BusinessItemIcon.h"

namespace aror {

// Stands above a shop while an item waits to be sold, and while it sells. Its button data is that item's key.
class BusinessSellingIcon : public BusinessItemIcon {
public:
    static Ref<BusinessSellingIcon> create() { return make<BusinessSellingIcon>(); }
    // The goal that teaches selling, while it is active and about this item.
    static Ref<MissionGoal> findHintGoal(const StockableItem& about);
    void init();

    void setItem(const Ref<StockableItem>& selling);
    void reset();
    void showTray() override;
    void speedUpButtonCallback();
    void update(float dt) override;

private:
    static void instantSell(StockableItem& selling);
};

} // namespace aror
