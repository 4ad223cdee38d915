/*
 * Lists the rooms of a residence, the empty ones included, by counting its slots rather than its
 * workers.
 */
#include "panels/buildings/ResidenceRentPopup.h"

#include "buildings/ResidenceModel.h"
#include "panels/PanelParts.h"
#include "panels/characters/WorkerRentCell.h"
#include "ui/ControlsManager.h"
#include "ui/HUDButton.h"

namespace aror {

Ref<ResidenceRentPopup> ResidenceRentPopup::create(const std::string& residenceKey)
{
    return make<ResidenceRentPopup>(residenceKey);
}

bool ResidenceRentPopup::init(const std::string& residenceKey)
{
    // The cast needs `building`, so the base set-up has to succeed first.
    const auto residence = BuildingPopup::init(residenceKey) ? as<ResidenceModel>(building) : nullptr;
    if (!residence)
        return false;
    addListHeading("Residents");
    table = addList<WorkerRentCell>(
        listFrame(439), {439, 68}, [residence] { return residence->getTotalResidenceSlots(); },
        [residence](WorkerRentCell& cell, int row) {
            cell.setResidenceKey(residence->getModelKey());
            // A row can lie beyond the worker list, such as row 3 in a house of four slots with
            // two workers, so workerAt does the lookup.
            cell.setCharacterModel(workerAt(residence->getWorkers(), row), row);
        });
    ControlsManager::defaultManager().registerControl(crossButton, "cid-workerspopup-close");
    return true;
}

} // namespace aror
