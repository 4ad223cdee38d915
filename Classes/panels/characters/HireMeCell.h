#pragma once

#include "ui/UIOverlayCell.h"

namespace aror {

class BusinessModel;

// A business that a jobless worker could join, with its jobs as a row of slots.
class HireMeCell : public UIOverlayCell {
public:
    static constexpr Size RowSize{360, 85};
    using HireCallback = std::function<void(const Ref<BusinessModel>&)>;

    void reset() override;
    void setBuilding(const Ref<BusinessModel>& model, int index);
    void setTarget(HireCallback callback) { onHire = std::move(callback); }

    void hire();

private:
    void addPicture();
    void addJobSlots(int taken);

    Ref<BusinessModel> business;
    HireCallback onHire;
};

} // namespace aror
