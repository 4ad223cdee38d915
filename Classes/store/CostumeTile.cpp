/*
 * Fills a store card from one costume entry: its title, the character wearing the skin, and the
 * price in gems.
 */
#include "store/CostumeTile.h"

#include "characters/CharacterFactory.h"
#include "map/AnimationNode.h"

namespace aror {

void CostumeTile::init(const Value& entry, int menuPriority)
{
    StoreBgTile::init(menuPriority);
    costume = entry;
    setItem();
}

void CostumeTile::setItem()
{
    reset();
    addTitle(costume["title"].text());
    const auto figure = CharacterFactory::defaultFactory().getAnimNodeForCharacter(
        costume["character"].text(), 0.18f, false, true, costume["skinName"].text());
    // The figure is enlarged only if add gave a node back, so a costume without one still gets its
    // title and price.
    if (contentLayer->add(figure, onCard(-0.34f) - Point{width() / 3, 0}))
        figure->setScale(2);
    addPrice(std::to_string(costume["price"].toInt()), StoreArt::Gem);
}

} // namespace aror
