/*
 * Shows one job of a business and lets the player fill or empty it. init() looks the worker up: a
 * key that finds one gives the figure, the productivity and a Fire button, and any other key gives
 * a vacancy with a Hire button. Neither button changes the cell itself. Firing hands both keys to
 * Staffing to confirm, and hiring opens the list of workers or explains why it can't.
 */
#include "panels/characters/HireCell.h"

#include "buildings/BuildingController.h"
#include "buildings/BuildingMasterController.h"
#include "characters/CharacterMasterController.h"
#include "characters/WorkerModel.h"
#include "core/User.h"
#include "map/AnimationNode.h"
#include "panels/PanelParts.h"
#include "panels/Staffing.h"
#include "panels/characters/WorkersMasterList.h"
#include "ui/HUD.h"
#include "ui/HintsLayer.h"
#include "ui/Prompts.h"

namespace aror {

Ref<HireCell> HireCell::create(const std::string& businessKey, const std::string& workerKey, int menuPriority)
{
    return make<HireCell>(businessKey, workerKey, menuPriority);
}

void HireCell::init(const std::string& businessKey, const std::string& key, int menuPriority)
{
    buildingKey = businessKey;
    workerKey = key;
    // The cell takes its size from the tray, and this has to happen before the content is added,
    // because columnX() and height() are read to place it.
    setContentSize(add(Sprite::create("ui-stock-worker-tray.png"), Point{}, Anchor::BottomLeft)->getContentSize());
    menu = add(CustomMenu::create(menuPriority), Point{}, 1);
    if (const auto worker = CharacterMasterController::sharedController().getWorkerForKey(workerKey))
        showWorker(worker);
    else
        showVacancy();
}

void HireCell::showVacancy()
{
    add(Sprite::create("ui-stock-noworker-preview.png"), {2, height() / 2}, Anchor::Left);
    const auto button = captionedButton("Hire", weakCall(this, &HireCell::hire), "ui-hire-button.png");
    menu->add(button, {columnX(), 5}, Anchor::Bottom);
}

void HireCell::showWorker(const Ref<WorkerModel>& worker)
{
    const auto name = bodyTitleText(worker->getCharacterName(), 0.7f * width(), Align::Centre);
    add(name, {columnX(), height() - 5}, Anchor::Top)->shrinkToWidth(80);
    // Hangs from the name's bottom edge, so it has to follow the shrinking above.
    add(bodyTitleText(std::to_string(worker->getProductivity())), name->bottom(), Anchor::Top);
    // Any larger, and the head would cover the job above.
    add(workerFigure(worker, -1.05f), {61, -3});

    const auto button = captionedButton("Fire", weakCall(this, &HireCell::fire), "ui-residents-evict-button.png");
    menu->add(button, {columnX(), 5}, Anchor::Bottom);
    // Shown from the firing level upwards. The level is read when the cell is built, so a later
    // rise does not reveal the button here.
    button->setVisible(User::defaultUser().getLevel() >= User::defaultUser().getFiringLevel());
}

void HireCell::fire()
{
    HintsLayer::sharedLayer().resetPointer();
    Staffing::confirmFire(workerKey, buildingKey);
}

void HireCell::hire()
{
    HintsLayer::sharedLayer().resetPointer();
    const auto* buildings = BuildingMasterController::sharedController().controllerForBuildingKey(buildingKey);
    // The list also opens when nobody can be hired yet but a residence has room. A building
    // without a controller counts as having no empty slots.
    if (Staffing::hasCandidates(buildingKey) || (buildings && buildings->getEmptyResidenceSlots() > 0))
        HUD::commonHUD().overlayNeedsDisplay(WorkersMasterList::create(buildingKey));
    else
        showAlert("No residents to hire, build more residences and rent a room to someone.");
}

} // namespace aror
