#pragma once

#include "Prelude.h"

namespace aror {

// A card in a store's strip, as large as it is drawn. It takes no touches itself: the strip tells it of them.
class StripTile : public Node {
public:
    // A finger has come onto the tile, or has left it.
    virtual void selected() {}
    virtual void unselected() {}
    // The tile was tapped. The tutorial listens for what the base posts.
    virtual void activate() { post(MenuItemActivated, this); }

    // Draws nothing while the tile is out of view.
    void visit(DrawList& list, const DrawState& parent) override;
};

// A row of tiles that scrolls sideways, and tells a tap on one of them from a drag.
class TileStrip : public ScrollView {
public:
    // The first tile starts at `margin`, and each is followed by `gap`.
    static Ref<TileStrip> create(Size viewSize, int touchPriority, float margin = 0, float gap = 0);

    // Puts the tile after the last one, halfway up the strip.
    void append(const Ref<StripTile>& tile);
    // A strip that does not scroll still takes taps.
    void setScrolls(bool allowed) { scrolls = allowed; }

    // Only the part of a card that shows in the strip counts.
    Ref<StripTile> tabForTouch(const Touch& touch) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onExit() override;

private:
    void select(const Ref<StripTile>& tile);

    std::vector<Ref<StripTile>> tiles;
    Ref<StripTile> selectedTile;
    float nextX = 0;
    float tileGap = 0;
    bool scrolls = true;
    bool moved = false;
};

} // namespace aror
