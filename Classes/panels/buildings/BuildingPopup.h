#pragma once

#include "ui/UIOverlay.h"

namespace aror {

class BuildingModel;

// A popup about one building, titled with the building's name. Once it has ended it is no longer the current popup of
// that building's view.
class BuildingPopup : public UIOverlay {
public:
    // False for a key that names no building.
    bool init(const std::string& key, OverlaySize size = OverlaySize::List);

protected:
    void onEnded() override;

    // For the popups that list something of their building: the heading, and the place of the list under it.
    Ref<Label> addListHeading(std::string_view text);
    static Rect listFrame(float rowWidth);

    Ref<BuildingModel> building;
};

// Has the building's view forget the popup, unless it has opened another since.
void releaseBuildingView(const UIOverlay& popup, const BuildingModel& building);

} // namespace aror
