#pragma once

#include "buildings/BuildingAlertIcon.h"

namespace aror {

class BuildingView;

// Shows how far a building site has come and how long it still needs, and skips that time for gems.
class BuildingConstructionIcon : public BuildingAlertIcon {
public:
    static Ref<BuildingConstructionIcon> create() { return make<BuildingConstructionIcon>(); }
    void init();

    Ref<BuildingView> getBuilding() const { return building.lock(); }
    void setBuilding(const Ref<BuildingView>& view) { building = view; }
    void setProgress(float percent);
    void setTime(double secondsLeft);
    void instantBuild();

protected:
    void restoreLook() override;

private:
    void build();

    Weak<BuildingView> building;
    Ref<ProgressBar> progressOverlay;
    Ref<Label> timeLabel;
};

} // namespace aror
