/*
 * Builds a region's scenery from a list of layer ids, looking each one up in the RegionManager.
 * Repeating entries become children of the backdrop, while the others become sprites on the screen
 * node, remembered in fixedPictures so that the next build can take them away.
 */
#include "map/Backdrop.h"

#include "core/JsonHelper.h"
#include "map/RegionLayer.h"
#include "map/RegionManager.h"

namespace aror {

void Backdrop::build(const std::vector<std::string>& layerIds, Node& screen)
{
    removeAllChildren();
    // These hang on another node, so removeAllChildren does not reach them.
    for (const auto& picture : std::exchange(fixedPictures, {}))
        picture->removeFromParent();

    for (const std::string& id : layerIds) {
        const Value& entry = RegionManager::sharedManager().getRegionLayerInfo(id);
        if (!entry)
            logWarning("regionlayers: there is no layer \"{}\"", id);
        else if (entry["repeating"].toBool())
            addStrip(entry);
        else
            addFixedPicture(entry, screen);
    }
}

void Backdrop::addStrip(const Value& entry)
{
    const auto strip = RegionLayer::create(entry);
    const int z = entry["zorder"].toInt();
    // A ratio of 0.5 moves the strip half as far sideways as the backdrop, and the second 0 keeps
    // it from moving up or down. Without a positive ratio it is added directly and moves fully
    // with the backdrop.
    if (const float ratio = entry["parallax"].toFloat(); ratio > 0)
        add(ParallaxNode::create(), z)->addLayer(strip, 0, {ratio, 0});
    else
        add(strip, z);
}

void Backdrop::addFixedPicture(const Value& entry, Node& screen)
{
    const auto names = JsonHelper::parseTextList(entry["sprites"].text());
    // An empty list has no front to read. Of a longer one, only the first name is used.
    if (names.empty())
        return;
    const auto picture = Sprite::create(names.front());
    fixedPictures.push_back(screen.add(picture, Point{screenWidth() / 2, 0}, Anchor::Bottom, entry["zorder"].toInt()));
}

} // namespace aror
