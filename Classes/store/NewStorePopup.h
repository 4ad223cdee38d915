#pragma once

#include "ui/FullScreenPopup.h"

namespace aror {

class Checkout;
class TileStrip;

// The store window: the balances at the top, a strip of tiles in the middle and the tabs that choose its page below.
// Every building enters the city through it. It opens on the shops.
class NewStorePopup : public FullScreenPopup {
public:
    static Ref<NewStorePopup> create() { return make<NewStorePopup>(); }
    void init();
    void hideclose() override;

    // The four pages. `buildings` are entries of the "buildingsequences" document.
    void showForBuildings(const std::vector<Value>& buildings, bool = false);
    void showForIAP();
    void showForSharing();
    void showForCostumes();

    void storeButonPressed(std::string_view buttonId);

private:
    // Two buttons in one place, of which one shows.
    struct Tab {
        Ref<HUDButton> active;
        Ref<HUDButton> greyed;
    };

    Ref<Label> addBalance(float x, std::string_view icon);
    void createStoreTray();
    void setButtonStatus(std::string_view buttonId);
    void hideTabs();
    void startPage();

    void buyItem(const Value& building);
    void buyBuilding(const Value& building);
    static void buyCostume(const Value& costume);

    Ref<Sprite> tabsTray;
    Ref<TileStrip> strip;
    Ref<Checkout> checkout;
    std::vector<Tab> tabs;
};

} // namespace aror
