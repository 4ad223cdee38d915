#pragma once

#include "buildings/BuildingView.h"

namespace aror {

// A house on the map. A tap opens its residents, and its rent waits above the roof.
class ResidenceView : public BuildingView {
public:
    static Ref<ResidenceView> create(const Value& entry, const std::string& id)
    {
        return make<ResidenceView>(entry, id);
    }

    bool selected() override;
    void finishedConstruction() override;

    void showWorkers();
    void showRent(int coins);
    // For rent that was collected elsewhere. Other rewards keep waiting.
    void removeRentIcon();
    void rentCollected();
};

} // namespace aror
