/*
 * Builds regions on request from the documents that init() reads, so init() has to come first. A
 * switch between two created regions changes the music, the environment track and the owners'
 * voices; a switch to an unknown key, or to the same one, changes nothing.
 */
#include "map/RegionManager.h"

#include "characters/CharacterController.h"
#include "characters/OwnerModel.h"
#include "characters/OwnerView.h"
#include "core/TouchDBHelper.h"
#include "core/WorldLayer.h"
#include "map/Region.h"
#include "platform/CDXAudioManager.h"

namespace aror {
namespace {

// Loading and unloading share this loop; owners whose view is no OwnerView are passed over.
void forEachOwnersVoice(const Region& region, std::string_view doing, void (OwnerView::*operation)())
{
    for (const auto& [key, owner] : region.getCharacterController()->getAllOwners()) {
        logDebug("RegionManager: {} sounds for {}", doing, owner->getCharacterName());
        if (const auto view = as<OwnerView>(owner->getView()))
            (*view.*operation)();
    }
}

} // namespace

RegionManager& RegionManager::sharedManager()
{
    return singleton<RegionManager>();
}

void RegionManager::init()
{
    regionConfigs = TouchDBHelper::sharedHelper().getDictionaryForKey("regions")["data"];
    regionLayerConfigs = TouchDBHelper::sharedHelper().getDictionaryForKey("regionlayers")["data"];
}

Region* RegionManager::createRegionForName(const std::string& name)
{
    for (const auto& [key, entry] : regionConfigs.members()) {
        if (entry["name"].text() == name) {
            // The search goes by name, but the region is kept by key. The dictionary holds the
            // reference, and the caller gets a plain pointer.
            regions.set(key, Region::create(key, entry));
            return getRegion(key);
        }
    }
    logWarning("regions: there is no region named \"{}\"", name);
    return nullptr;
}

void RegionManager::regionSwitched(const std::string& newKey, const std::string& oldKey)
{
    const Region* region = getRegion(newKey);
    if (!region || newKey == oldKey)
        return;
    CDXAudioManager::sharedManager().playBackgroundMusic(region->getBgTrack());
    playEnvTrack(region->getEnvTrack());
    // At the first switch there is no former region, so nothing is unloaded.
    if (const Region* former = getRegion(oldKey))
        forEachOwnersVoice(*former, "Unloading", &OwnerView::unloadVoiceOvers);
    forEachOwnersVoice(*region, "Preloading", &OwnerView::loadVoiceOvers);
}

void RegionManager::playEnvTrack(std::string name)
{
    if (WorldLayer::sharedWorldLayer().getWorldType() == WorldType::Snow)
        return;
    // Turns "birds.caf" into "birds.ogg"; other names pass unchanged. The name is a copy, so the
    // region keeps its own.
    if (const std::size_t ending = name.rfind(".caf"); ending != name.npos)
        name.replace(ending, 4, ".ogg");
    CDXAudioManager::sharedManager().playEnvironmentTrack(name);
}

} // namespace aror
