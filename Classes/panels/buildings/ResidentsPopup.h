#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// A house's residents and their rent.
class ResidentsPopup : public UIOverlay {
public:
    static Ref<ResidentsPopup> create(const std::string& buildingKey);

    // Makes the rent fall due at once.
    void instantCompleteRent();
    const Ref<HUDButton>& getCollectButton() const;
};

} // namespace aror
