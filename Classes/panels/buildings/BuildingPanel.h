#pragma once

#include "ui/FullScreenPopup.h"

namespace aror {

class BuildingModel;

// What the full-screen panels of a business and of a residence share: the building's name and description at the top,
// and the hand that a mission leads to the close button.
class BuildingPanel : public FullScreenPopup {
public:
    void hideclose() override;

protected:
    // The title and the description move up by these amounts, to leave the panel room.
    void init(const Ref<BuildingModel>& model, float titleLift, float descriptionLift);
    void pointAtCloseButtonIfAsked() const;
    void onEnded() override;

private:
    Ref<BuildingModel> building;
};

} // namespace aror
