/*
 * Lays tiles in a row and turns touches on the strip into calls on them. The tile under the finger
 * is kept as the selected one, and select is the one place that changes it, so each selected call
 * is paired with an unselected one. A touch that ends without having moved too far activates that
 * tile.
 */
#include "store/TileStrip.h"

namespace aror {

namespace {

// How far, in points, a finger may slip and still tap.
constexpr float TapSlack = 5;

} // namespace

void StripTile::visit(DrawList& list, const DrawState& parent)
{
    if (list.canShow(parent.transform.apply(getBoundingBox())))
        Node::visit(list, parent);
}

Ref<TileStrip> TileStrip::create(Size viewSize, int touchPriority, float margin, float gap)
{
    auto strip = make<TileStrip>(viewSize, Direction::Horizontal, touchPriority);
    strip->nextX = margin;
    strip->tileGap = gap;
    return strip;
}

void TileStrip::append(const Ref<StripTile>& tile)
{
    tiles.push_back(add(tile, {nextX, (height() - tile->height()) / 2}));
    // With a margin of 10, a gap of 5 and tiles 100 wide, the tiles start at 10 and 115, and the
    // scroll width becomes 220.
    nextX += tile->width() + tileGap;
    setScrollSize({nextX, height()});
}

Ref<StripTile> TileStrip::tabForTouch(const Touch& touch) const
{
    if (isClippedAt(touch.location))
        return nullptr;
    const auto under =
        std::ranges::find_if(tiles, [&](auto& tile) { return tile->containsWorldPoint(touch.location); });
    return under == tiles.end() ? nullptr : *under;
}

bool TileStrip::onTouchBegan(const Touch& touch)
{
    if (!isShowing() || isClippedAt(touch.location))
        return false;
    moved = false;
    if (scrolls)
        ScrollView::onTouchBegan(touch);
    select(tabForTouch(touch));
    return true;
}

void TileStrip::onTouchMoved(const Touch& touch)
{
    // Once set, this lasts for the whole touch: a finger that slips 6 points and comes back no
    // longer taps.
    moved = moved || (touch.location - touch.start).length() > TapSlack;
    ScrollView::onTouchMoved(touch);
    select(tabForTouch(touch));
}

void TileStrip::onTouchEnded(const Touch& touch)
{
    // Taken before the cancel below clears the selection. The tile is activated last, when the
    // strip is done with the touch.
    const auto tapped = moved ? nullptr : selectedTile;
    onTouchCancelled(touch);
    if (tapped)
        tapped->activate();
}

void TileStrip::onTouchCancelled(const Touch& touch)
{
    ScrollView::onTouchEnded(touch);
    select(nullptr);
}

void TileStrip::onExit()
{
    ScrollView::onExit();
    select(nullptr);
}

void TileStrip::select(const Ref<StripTile>& tile)
{
    if (tile == selectedTile)
        return;
    if (selectedTile)
        selectedTile->unselected();
    selectedTile = tile;
    if (tile)
        tile->selected();
}

} // namespace aror
