/*
 * Puts a building's name and description at the top of a full-screen panel and ties the panel's
 * end to the building's view. A derived panel calls `init` first, since the model it stores is
 * needed when the panel ends.
 */
#include "panels/buildings/BuildingPanel.h"

#include "buildings/BuildingModel.h"
#include "panels/buildings/BuildingPopup.h"
#include "ui/HUDButton.h"
#include "ui/HintsLayer.h"

namespace aror {

void BuildingPanel::init(const Ref<BuildingModel>& model, float titleLift, float descriptionLift)
{
    FullScreenPopup::init();
    building = model;
    setTitleMessage(building->getBuildingName());
    // The lifts are relative to where the base has put the labels, so they follow its `init`.
    titleLabel->moveBy({0, titleLift});
    messageLabel->setText(building->getBlurb());
    messageLabel->moveBy({0, descriptionLift});
}

void BuildingPanel::pointAtCloseButtonIfAsked() const
{
    if (getShowCloseButtonPointerOnRefresh())
        HintsLayer::sharedLayer().showPointer(crossButton->getPosition() - Point{50, 50}, -35);
}

void BuildingPanel::hideclose()
{
    // The pointer is on a shared layer and would otherwise outlast the panel.
    HintsLayer::sharedLayer().resetPointer();
    FullScreenPopup::hideclose();
}

void BuildingPanel::onEnded()
{
    releaseBuildingView(*this, *building);
}

} // namespace aror
