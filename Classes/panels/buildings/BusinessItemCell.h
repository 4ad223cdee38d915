#pragma once

#include "buildings/StockableItem.h"
#include "ui/UIOverlayCell.h"

namespace aror {

// One item of a shop's list: what stocking it takes or what selling it brings, a bar while either is under way, and
// the item's button. An item that lacks its worker shows a padlock instead.
class BusinessItemCell : public UIOverlayCell {
public:
    static constexpr Size RowSize{435, 79};

    void setupView(const std::string& itemKey, int index);
    void itemStateChanged(ItemState state);
    void update(float dt) override;

private:
    // What the row shows of stocking, or of selling: the figures, and a bar that covers them while it runs.
    struct Phase {
        Ref<Node> layer;
        Ref<Node> bar;
        Ref<ProgressBar> progress;
        Ref<Label> timeLeft;

        void showProgress(int total, int left) const;
    };

    void addPicture();
    void addStockingFigures();
    void addSellingFigures();
    static void addBar(Phase& phase, std::string_view colour, std::string_view caption);
    void addLock();

    Ref<StockableItem> item;
    ItemState lastState = ItemState::Locked;
    Ref<Node> infoLayer;
    Ref<Node> lockLayer;
    Phase stocking;
    Phase selling;
};

} // namespace aror
