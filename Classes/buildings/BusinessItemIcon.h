#pragma once

#include "buildings/BuildingAlertIcon.h"

namespace aror {

class MissionGoal;
class StockableItem;

// What a shop's stocking and selling icons share: an item's picture on a turning disc, a caption, the percentage done
// and the price of skipping the rest.
class BusinessItemIcon : public BuildingAlertIcon {
public:
    Ref<StockableItem> getItem() const { return item.lock(); }

protected:
    void init(std::string_view disc, std::string_view captionText);

    void follow(const Ref<StockableItem>& next);
    void stopFollowing();
    // Answers the percentage that is left.
    float showProgress(int secondsLeft, int seconds);
    // Opens the store instead when the gems are short.
    void speedUp(int secondsLeft, void (*pay)(StockableItem&));
    void pointAtSpeedUpButton();
    void restoreLook() override;

private:
    Weak<StockableItem> item;
    Ref<Label> caption;
    Ref<Label> label;
};

} // namespace aror
