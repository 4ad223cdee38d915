#pragma once

#include "Prelude.h"

namespace aror {

class StockableItem;

// The large card of an item that is stocking or waits to be sold, with one button to hurry it or to sell it.
class BusinessStockingCellLarge : public Node {
public:
    static Ref<BusinessStockingCellLarge> create(const Ref<StockableItem>& item, int menuPriority);
    void init(const Ref<StockableItem>& shown, int menuPriority);

    // The card's two forms.
    void itemStartedStocking();
    void itemStocked();

    void instantStockPrompt();
    void instantStock();
    void startSelling();

    void update(float dt) override;

private:
    void addPicture();
    void addProgress();
    void addTexts();
    void addFigure(std::string_view caption, std::string_view value, Point valuePlace);
    void addButton(int menuPriority);
    void showForm(std::string_view buttonText, Callback action, bool stocking);

    Ref<StockableItem> item;
    Ref<Node> stockingLayer;
    Ref<ProgressBar> progressBar;
    Ref<Label> timeLabel;
    Ref<MenuItemSprite> button;
    // On the button's normal image, and on its pressed one.
    std::vector<Ref<Label>> buttonLabels;
};

} // namespace aror
