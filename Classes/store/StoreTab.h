#pragma once

#include "store/StoreArt.h"
#include "store/TileStrip.h"

namespace aror {

// The base of the older store's tiles: a card that lights up under the finger.
class StoreTab : public StripTile {
public:
    void init();

    void selected() override { selectionOverlay->setVisible(true); }
    void unselected() override { selectionOverlay->setVisible(false); }
    // An empty action leaves the present one.
    void setSecondTarget(Callback callback);

protected:
    // Adds the price tray with that text at height `y`, and the icon, if there is one, after the text.
    void addPrice(std::string_view text, float y, std::string_view icon = {});
    // Moves two neighbours sideways until together they stand in the middle of the card.
    void centreTogether(Node& first, Node& second) const;

    Ref<Sprite> background;
    Callback secondTarget;

private:
    Ref<Sprite> selectionOverlay;
};

} // namespace aror
