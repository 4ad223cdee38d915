/*
 * Shows the jobs of one business as a table and pairs each row with the worker at the same index.
 * The number of rows comes from the items, not the workers, so a shop with three items has three
 * rows even when nobody works there.
 */
#include "panels/buildings/BusinessHirePopup.h"

#include "buildings/BusinessModel.h"
#include "panels/PanelParts.h"
#include "panels/buildings/BusinessHireCell.h"
#include "ui/ControlsManager.h"
#include "ui/HUDButton.h"

namespace aror {

Ref<BusinessHirePopup> BusinessHirePopup::create(const std::string& businessKey)
{
    return make<BusinessHirePopup>(businessKey);
}

bool BusinessHirePopup::init(const std::string& businessKey)
{
    // Null for an unknown key and for a building that is no business, so either one ends the
    // setup.
    const auto business = BuildingPopup::init(businessKey) ? as<BusinessModel>(building) : nullptr;
    if (!business)
        return false;
    addListHeading("Workers");
    table = addList<BusinessHireCell>(
        listFrame(439), {439, 68}, [business] { return static_cast<int>(business->getItems().size()); },
        [business](BusinessHireCell& cell, int row) {
            cell.setBusinessKey(business->getModelKey());
            cell.setCharacterModel(workerAt(business->getWorkers(), row), row);
        });
    ControlsManager::defaultManager().registerControl(crossButton, "cid-workerspopup-close");
    return true;
}

} // namespace aror
