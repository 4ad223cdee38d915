#pragma once

#include "ui/UIOverlay.h"

namespace aror {

class Checkout;
class TileStrip;

// The older store window. It opens on three large category buttons, each leading to a strip of tabs, and asks for
// confirmation before it sells a building. It appears and goes at once.
class Store : public UIOverlay {
public:
    static Ref<Store> create() { return make<Store>(); }
    void init();

    void show() override;
    void hide() override;
    void hideclose() override { hide(); }
    bool staysVisibleBeneath() const override { return true; }

    // The category screen, and the three other pages.
    void layout();
    void showForBuildings(const std::vector<Value>& buildings);
    void showForShop();
    void showForSharing();

    void back() { layout(); }
    const Ref<HUDButton>& getBackButton() const { return backButton; }

private:
    void addStrips();
    void addHeaderButtons();
    float getHeaderY() const { return (screenHeight() + contentTop) / 2; }
    void selectCategory(std::string_view name);
    // Both clear the page and add the bottom bar. The first answers the bar's height.
    float startPage();
    Ref<TileStrip> startStripPage();
    float addBottomBar();

    void buildingTabActivated(const Value& building);
    void buyBuilding(const Value& building);

    Ref<Layer> contentLayer;
    Ref<HUDButton> backButton;
    Ref<Checkout> checkout;
    float contentTop = 0;
};

} // namespace aror
