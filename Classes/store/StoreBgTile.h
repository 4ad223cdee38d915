#pragma once

#include "store/StoreArt.h"
#include "store/TileStrip.h"
#include "ui/CustomMenu.h"

namespace aror {

// The base of the store window's tiles: a card with a menu, the pieces that its kinds lay out on it, and two actions
// for its owner to set.
class StoreBgTile : public StripTile {
public:
    void init(int menuPriority);
    // Leaves a blank card.
    void reset();

    void setTarget(Callback callback) { action = std::move(callback); }
    void setSecondTarget(Callback callback) { secondAction = std::move(callback); }
    void inviteFriend() { run(secondAction); }

protected:
    // Takes a copy, as an action may replace itself.
    static void run(Callback callback);

    // The point above the card's middle by that share of its height.
    Point onCard(float up) const { return middle() + Point{0, up * height()}; }
    void addTitle(std::string_view text);
    // Adds the price tag with that text on it, and the icon, if there is one, before the text.
    void addPrice(std::string_view text, std::string_view icon = {});
    void addIconBefore(const Node& label, std::string_view icon, float y);

    Ref<Node> contentLayer;
    Ref<CustomMenu> menu;
    Callback action;

private:
    Callback secondAction;
};

} // namespace aror
