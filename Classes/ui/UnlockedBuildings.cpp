/*
 * Goes once through the factory's buildings for a level, collecting a fitted picture for each and
 * posting those whose info carries an open_graph_id. Each call hands the posts over again.
 */
#include "ui/UnlockedBuildings.h"

#include "buildings/BuildingFactory.h"
#include "core/GameUtils.h"
#include "platform/FBManager.h"

namespace aror {

std::vector<Ref<Sprite>> announceUnlockedBuildings(int level, Size frame)
{
    std::vector<Ref<Sprite>> pictures;
    auto& factory = BuildingFactory::defaultFactory();
    for (const auto& key : factory.getBuildingsForLevel(level)) {
        const Value info = factory.getBuildingInfo(key);
        Ref<Sprite> picture;
        if (frameCache().has(info["image"].text())) {
            picture = Sprite::create(info["image"].text());
            GameUtils::resizeNodeToFitFrame(frame, picture);
        }
        // Added even when null, so that a picture's index matches its building's place in the
        // factory's list.
        pictures.push_back(picture);
        if (info.has("open_graph_id"))
            FBManager::sharedManager().postBuildingUnlock(info["open_graph_id"].text());
    }
    return pictures;
}

} // namespace aror
