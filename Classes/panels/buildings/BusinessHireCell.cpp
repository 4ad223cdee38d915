/*
 * Draws one job of a shop over the base character cell and turns its single button into a hire or
 * a fire. Whoever fills the row gives it the business key as well as the worker, as a tap on HIRE
 * looks for candidates under that key.
 */
#include "panels/buildings/BusinessHireCell.h"

#include "characters/WorkerModel.h"
#include "panels/PanelParts.h"
#include "panels/Staffing.h"
#include "panels/buildings/BusinessWorkersPopup.h"
#include "ui/ControlsManager.h"
#include "ui/CustomMenu.h"
#include "ui/HUD.h"
#include "ui/Prompts.h"

namespace aror {

void BusinessHireCell::setCharacterModel(const Ref<WorkerModel>& worker, int index)
{
    CharacterDetailCell::setCharacterModel(worker);
    tray->setPosition({219, 34});
    tray->stretchTo({438, 68});
    menu->setPosition({});

    const auto button = worker ? textButton("FIRE", weakCall(this, &BusinessHireCell::fire), "ui-popup-red-but.png")
                               : textButton("HIRE", weakCall(this, &BusinessHireCell::hire));
    menu->add(button, {388, 34});
    ControlsManager::defaultManager().registerControl(button, worker ? "cid-workercell-fire" : "cid-workercell-hire",
                                                      index);
    // A vacancy is complete here; the two parts below need a worker to describe.
    if (!worker)
        return;
    addSkillLine(*contentLayer, *worker, {78, 18});
    addDreamJobTray(*contentLayer, *worker, {310, 63});
}

void BusinessHireCell::hire()
{
    if (Staffing::hasCandidates(businessKey))
        HUD::commonHUD().overlayNeedsDisplay(BusinessWorkersPopup::create(businessKey));
    else
        showAlert("Wait for workers to come, or rent slots in residences");
}

void BusinessHireCell::fire()
{
    // The worker is read back from the cell at the tap, not kept by the button.
    if (const auto worker = getCharacterModel())
        Staffing::fire(worker->getModelKey());
}

} // namespace aror
