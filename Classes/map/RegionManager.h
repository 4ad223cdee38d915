#pragma once

#include "Prelude.h"

namespace aror {

class Region;

// Creates the regions from their documents and keeps them by key. When the player changes region, it changes the music
// and the voices that are loaded.
class RegionManager {
public:
    static RegionManager& sharedManager();
    void init();

    // Null when no entry has that name.
    Region* createRegionForName(const std::string& name);
    const Dictionary<Ref<Region>>& getRegions() const { return regions; }
    // Null for an unknown key.
    Region* getRegion(std::string_view key) const { return regions.get(key).get(); }

    const Value& getRegionLayerInfo(std::string_view id) const { return regionLayerConfigs[id]; }
    std::string getRegionNameForKey(const std::string& key) const { return regionConfigs[key]["name"].text(); }

    // `oldKey` is empty at the first switch.
    void regionSwitched(const std::string& newKey, const std::string& oldKey);
    void playEnvTrack(std::string name);

private:
    Value regionConfigs;
    Value regionLayerConfigs;
    Dictionary<Ref<Region>> regions;
};

} // namespace aror
