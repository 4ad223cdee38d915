#pragma once

#include "buildings/StockableItem.h"

namespace aror {

class StockableItemButton;

// One item's tile in a shop's panel: a dial that clears as the item stocks or sells, its figures, and its button. It
// is as large as its tray, is placed by its lower-left corner, and follows the item every frame.
class StockAndSellCell : public Node {
public:
    // Null for an unknown item.
    static Ref<StockAndSellCell> create(const std::string& itemKey, int menuPriority);
    bool init(const std::string& itemKey, int menuPriority);

    // The item's place in its shop, which is also how many workers less one it takes.
    int getIndex() const { return index; }
    void setIndex(int place);
    ItemState getItemstate() const { return itemState; }
    // Holds the cost, the quantity and the earnings.
    const Ref<Node>& getDisplayLayer() const { return displayLayer; }
    const Ref<StockableItemButton>& getButton() const { return button; }

    void update(float dt) override;
    void itemStateChanged();

private:
    void addDial(Point top);
    void addFigures(Point dialBottom);
    Ref<Sprite> addStamp(std::string_view picture, Point top);
    // `shaded` is the share of the dial that is dark.
    void showDial(std::string_view face, std::string_view status, float shaded, std::string_view percent = "");
    void showProgress(std::string_view face, std::string_view status, float done);

    int index = -1;
    Ref<StockableItem> item;
    ItemState itemState = ItemState::Locked;
    Ref<Node> displayLayer;
    Ref<StockableItemButton> button;
    Ref<Sprite> dial;
    Ref<Sprite> dialColour;
    Ref<ColorLayer> fill;
    Ref<Label> percentLabel;
    Ref<Label> statusLabel;
    Ref<Sprite> sellRateStamp;
    Ref<Sprite> stockRateStamp;
};

} // namespace aror
