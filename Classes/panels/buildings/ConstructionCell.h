#pragma once

#include "ui/UIOverlayCell.h"

namespace aror {

class HUDButton;

// A building that does not stand yet, with its price, its level and a Build button.
class ConstructionCell : public UIOverlayCell {
public:
    // The building's entry in "buildingsequences"; it comes before the description.
    void setBuildingLevelInfo(const Value& entry) { levelInfo = entry; }
    // Fills the row from a record of the catalogue. None leaves it as it is.
    void setBuildingInfo(const Value& description);
    // What follows a successful build.
    void setOnConstructSelector(Callback callback) { onConstruct = std::move(callback); }
    const Ref<HUDButton>& getButton() const { return button; }

    void constructBuilding();

private:
    void addTerm(std::string_view caption, int value, float y);

    Value buildingInfo;
    Value levelInfo;
    Ref<HUDButton> button;
    Callback onConstruct;
};

} // namespace aror
