#pragma once

#include "store/StoreTab.h"

namespace aror {

class ScrollingLabel;
class StoreBuildingInfoTab;

// A building for sale in the older store. A tap asks for confirmation, and the answer runs the second target.
class StoreBuildingTab : public StoreTab {
public:
    // `entry` is from the "buildingsequences" document.
    static Ref<StoreBuildingTab> create(const Value& entry) { return make<StoreBuildingTab>(entry); }
    void init(const Value& entry);

    void activate() override;
    const Value& getBuildingDict() const { return buildingDict; }

    // Draw the building's description over the card, and away again.
    void info();
    void back();

private:
    Ref<Sprite> addRegionIcon();
    static void fitTitleBefore(ScrollingLabel& title, const Node& icon);
    void drawLocked(Sprite& picture);

    Value buildingDict;
    Ref<StoreBuildingInfoTab> descriptionPanel;
    bool locked = false;
    bool infoShown = false;
};

} // namespace aror
