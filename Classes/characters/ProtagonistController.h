#pragma once

#include "Prelude.h"

namespace aror {

class OwnerModel;
class OwnerView;
class Region;

// The one owner without a business. The protagonist follows the player from region to region, unless busy.
class ProtagonistController : public Object {
public:
    static ProtagonistController& sharedController();
    void init();

    // The protagonist's id.
    const std::string& getProtagonistController() const { return protagonistController; }
    const Ref<OwnerView>& getView() const { return view; }

    // Leaves the former region, if there was one.
    void spawnProtagonistInRegion(Region* region);
    void regionSwitched();

private:
    std::string protagonistController;
    Ref<OwnerView> view;
    Ref<OwnerModel> model;
    Region* currentRegion = nullptr;
};

} // namespace aror
