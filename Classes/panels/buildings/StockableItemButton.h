#pragma once

#include "buildings/StockableItem.h"

namespace aror {

// The button that takes an item one step on: stock it, sell it, or skip either wait for gems. It follows the item's
// state by itself.
class StockableItemButton : public MenuItemSprite {
public:
    static Ref<StockableItemButton> create(const Ref<StockableItem>& item) { return make<StockableItemButton>(item); }
    void init(const Ref<StockableItem>& item);

    const Ref<StockableItem>& getStockableItem() const { return stockableItem; }
    void itemStateChanged(ItemState state);

    void update(float dt) override;
    void select() override;
    void unselect() override;
    void activate() override;

private:
    void showFace(std::string_view picture, std::string_view text);

    Ref<StockableItem> stockableItem;
    ItemState shownState = ItemState::Locked;
    Ref<Label> label;
    Ref<Sprite> pressedOverlay;
};

} // namespace aror
