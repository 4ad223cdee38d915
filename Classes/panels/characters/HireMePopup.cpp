/*
 * Offers a jobless worker to the businesses that could take them on, with the worker's plea and
 * dream job beside the list. The table reads `allBuildings` whenever it needs a count or a row, so
 * a change to that vector has to be followed by reloadData(), as in refresh(). Choosing a row
 * hires the worker there and hides the popup.
 */
#include "panels/characters/HireMePopup.h"

#include "buildings/BuildingController.h"
#include "buildings/BusinessModel.h"
#include "characters/CharacterController.h"
#include "characters/CharacterMasterController.h"
#include "characters/WorkerModel.h"
#include "map/AnimationNode.h"
#include "map/Region.h"
#include "panels/PanelParts.h"
#include "panels/Staffing.h"
#include "panels/characters/HireMeCell.h"

namespace aror {

Ref<HireMePopup> HireMePopup::create(const std::string& workerKey)
{
    return make<HireMePopup>(workerKey);
}

bool HireMePopup::init(const std::string& key)
{
    const auto worker = CharacterMasterController::sharedController().getWorkerForKey(key);
    if (!worker) {
        logWarning("There is no worker {} to hire", key);
        return false;
    }
    FullScreenPopup::init();
    // Set before addBusinesses(), which finds the worker's region by this key.
    workerKey = key;
    setTitleMessage("Hire Me!");
    messageLabel->setBox({HireMeCell::RowSize.width, messageLabel->height()});
    messageLabel->setText(fmt::format("\"{}\"", worker->getBlurb()));
    container->add(workerFigure(worker, HostScale), hostPosition());
    addBusinesses();
    // Follows addBusinesses(), because the dream job is placed 20 to the right of the table.
    addDreamJob(*worker);
    return true;
}

void HireMePopup::readBusinesses()
{
    // Emptied first, so that a worker without a controller leaves no businesses from an earlier
    // reading.
    allBuildings.clear();
    if (const auto* characters = CharacterMasterController::sharedController().controllerForCharacterKey(workerKey))
        allBuildings = characters->getRegion()->getBuildingController()->getConstructedBusinesses(workerKey);
}

void HireMePopup::addBusinesses()
{
    readBusinesses();
    table = addList<HireMeCell>(
        frameUnderMessage({HireMeCell::RowSize.width, 182}), HireMeCell::RowSize,
        [this] { return static_cast<int>(allBuildings.size()); },
        [this](HireMeCell& cell, int row) {
            cell.setBuilding(allBuildings[row], row);
            cell.setTarget(weakCall(this, &HireMePopup::hireWorkerForBusiness));
        });
}

void HireMePopup::addDreamJob(const WorkerModel& worker)
{
    // The caption sits one title height below the title, and the picture is placed below the
    // caption by its height and 30 more.
    const Point left{table->right().x + 20, titleLabel->getY() - titleLabel->height()};
    const auto caption = container->add(bodyTitleText("Dream Job:"), left, Anchor::Left);
    container->add(dreamJobPicture(worker, {70, 70}), left - Point{0, caption->height() + 30}, Anchor::Left);
}

void HireMePopup::hireWorkerForBusiness(const Ref<BusinessModel>& business)
{
    Staffing::hire(workerKey, business->getModelKey());
    hide();
}

void HireMePopup::refresh()
{
    readBusinesses();
    table->reloadData();
    // With no business left to choose, the popup closes itself.
    if (allBuildings.empty())
        hide();
}

} // namespace aror
