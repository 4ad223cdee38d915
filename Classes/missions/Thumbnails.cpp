/*
 * Gets the pictures for buildings, items and characters from their factories, which are asked by
 * key. An item's key takes precedence over a building's.
 */
#include "missions/Thumbnails.h"

#include "buildings/BuildingFactory.h"
#include "buildings/ItemFactory.h"
#include "characters/CharacterFactory.h"
#include "map/AnimationNode.h"
#include "missions/ActionTypes.h"

namespace aror {

Ref<Node> buildingThumbnail(const std::string& buildingKey)
{
    return isSet(buildingKey) ? BuildingFactory::defaultFactory().getNodeForBuilding(buildingKey) : nullptr;
}

Ref<Node> itemThumbnail(const std::string& itemKey, const std::string& buildingKey)
{
    if (isSet(itemKey))
        return ItemFactory::defaultFactory().getNodeForItem(itemKey);
    return buildingThumbnail(buildingKey);
}

// The figure is made at a scale of 0.2, then given a fixed size and place to suit a row. If the
// factory has none, the null is passed on.
Ref<Node> characterThumbnail(const std::string& characterKey, bool mirrored)
{
    const auto figure = CharacterFactory::defaultFactory().getAnimNodeForCharacter(characterKey, 0.2f, mirrored);
    if (figure) {
        figure->setContentSize({40, 40});
        figure->place({17, -13}, Anchor::TopRight);
    }
    return figure;
}

} // namespace aror
