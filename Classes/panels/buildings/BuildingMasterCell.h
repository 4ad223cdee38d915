#pragma once

#include "ui/UIOverlayCell.h"

namespace aror {

class BusinessModel;

// A shop's picture and name, with a HIRE button or, when it is fully staffed, a ribbon that says so.
class BuildingMasterCell : public UIOverlayCell {
public:
    using Target = std::function<void(const BusinessModel&)>;

    void reset() override;
    void setBuilding(const Ref<BusinessModel>& shop, int index);
    // What HIRE calls.
    void setTarget(Target callback) { target = std::move(callback); }

    void hire();

private:
    void addRibbon();

    Ref<BusinessModel> business;
    Target target;
};

} // namespace aror
