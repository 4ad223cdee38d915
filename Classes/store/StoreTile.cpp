/*
 * Fills a store card from a building's entry, with its name, picture and price. init keeps the
 * entry, and setItem can then lay the card out again from it.
 */
#include "store/StoreTile.h"

#include "buildings/BuildingFactory.h"
#include "core/GameUtils.h"
#include "core/User.h"

namespace aror {

void StoreTile::init(const Value& entry, int menuPriority)
{
    StoreBgTile::init(menuPriority);
    buildingDict = entry;
    setItem();
}

void StoreTile::setItem()
{
    reset();
    const Value info = BuildingFactory::defaultFactory().getBuildingInfo(buildingDict["name"].text());
    addTitle(info["name"].text());
    const auto picture = contentLayer->add(Sprite::create(StoreArt::buildingPicture(info)), middle());
    GameUtils::resizeNodeToFitFrame(getContentSize() * 0.7f, picture);

    // The player's level is read at each layout, so calling setItem after a level is gained puts
    // the price in place of the level.
    if (const int level = buildingDict["level"].toInt(); User::defaultUser().getLevel() < level)
        addPrice(fmt::format("LEVEL {}", level));
    else
        addPrice(std::to_string(buildingDict["price"].toInt()), "ui-coin-gems-icon.png");
}

} // namespace aror
