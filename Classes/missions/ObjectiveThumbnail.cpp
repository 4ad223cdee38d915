/*
 * Picks the picture for an objective from three sources in order: one named outright in its data,
 * the icon of its region, and one derived from its action type. The first source that is set
 * decides, even if it yields nothing, so a region without an icon does not fall through to the
 * action. The result can therefore be null.
 */
#include "characters/CharacterFactory.h"
#include "characters/ListActionManager.h"
#include "characters/WorkerFactory.h"
#include "map/AnimationNode.h"
#include "map/RegionManager.h"
#include "missions/ActionTypes.h"
#include "missions/Objective.h"
#include "missions/Thumbnails.h"

namespace aror {
namespace {

Ref<Node> regionIcon(const std::string& regionKey)
{
    constexpr std::pair<std::string_view, std::string_view> Icons[] = {{"City", "ui-region-icon-city.png"},
                                                                       {"Forest", "ui-region-icon-forest.png"},
                                                                       {"Beach", "ui-region-icon-ocean.png"}};
    // The table is matched against the region's name, not its key. A name that is not in it ends
    // in a null icon.
    const std::string regionName = RegionManager::sharedManager().getRegionNameForKey(regionKey);
    for (const auto& [name, picture] : Icons)
        if (name == regionName)
            return Sprite::create(picture);
    return nullptr;
}

Ref<Node> framedForRow(const Ref<AnimationNode>& figure)
{
    if (!figure)
        return nullptr;
    figure->setContentSize({52, 67});
    figure->setAnchor(Anchor::Centre);
    // The scale of -1 mirrors the skeleton inside the box set above. A figure without a skeleton
    // keeps just the box and the anchor.
    if (const auto& skeleton = figure->getSkeleton()) {
        skeleton->setPosition({24, 1});
        skeleton->setScaleX(-1);
    }
    return figure;
}

Ref<Node> performerFigure(const std::string& actionKey)
{
    const auto action = ListActionManager::sharedManager().actionForKey(actionKey);
    if (!action)
        return nullptr;
    return framedForRow(CharacterFactory::defaultFactory().getAnimNodeForCharacter(action->getCharacterKey()));
}

Ref<Node> actionPicture(std::string_view type, const std::string& subject, const std::string& building)
{
    if (type == Event::BuildBuilding)
        return buildingThumbnail(subject);
    if (type == Event::StockItem || type == Event::SellItem)
        return itemThumbnail(subject, building);
    if (type == Event::DoAction)
        return performerFigure(subject);
    // With a building the visitor's destination is shown, otherwise a fixed picture.
    if (type == Event::DropVisitor)
        return isSet(building) ? buildingThumbnail(building)
                               : Sprite::create("ui-objectives-popup-tram-thumb-female.png");
    if (type == Event::EarnCoins)
        return Sprite::create("ui-hud-xp-gain-icon.png");
    if (type == Event::MoveTransporter)
        return Sprite::create("ui-objectives-popup-image-win3.png");
    // The other four are about workers.
    return Objective::validAction(type) ? framedForRow(WorkerFactory::getGenericWorker()) : nullptr;
}

} // namespace

Ref<Node> Objective::getThumbnail() const
{
    if (!data["thumbnail"].text().empty())
        return Sprite::create(data["thumbnail"].text());
    if (isSet(data["region"].text()))
        return regionIcon(data["region"].text());
    return actionPicture(getActionType(), data["oname"].text(), data["building"].text());
}

} // namespace aror
