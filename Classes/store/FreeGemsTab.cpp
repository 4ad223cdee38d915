/*
 * Lays out a fixed store card that offers one gem for free, with "FREE" standing where the price
 * goes.
 */
#include "store/FreeGemsTab.h"

namespace aror {

void FreeGemsTab::init(int menuPriority)
{
    StoreBgTile::init(menuPriority);
    contentLayer->add(Sprite::create("ui-treasure-free-gems.png"), onCard(0.1f));
    addTitle("Free Gems");
    const auto amount = contentLayer->add(subtitleText("1"), onCard(-0.17f) + Point{10, 0}, Anchor::Left);
    addIconBefore(*amount, StoreArt::Gem, onCard(-0.16f).y);
    addPrice("FREE");
}

} // namespace aror
