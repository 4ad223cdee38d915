/*
 * Fills a list row for a shop and passes a tap on HIRE to the owner's callback. `setBuilding` lays
 * the row out afresh, then chooses between the button and a ribbon by the number of workers.
 */
#include "panels/buildings/BuildingMasterCell.h"

#include "buildings/BusinessModel.h"
#include "panels/PanelParts.h"
#include "panels/Staffing.h"
#include "panels/buildings/MatchingList.h"
#include "ui/ControlsManager.h"
#include "ui/CustomMenu.h"

namespace aror {

void BuildingMasterCell::reset()
{
    // The base goes first, as the lines below replace its layout with that of this row.
    UIOverlayCell::reset();
    tray->setPosition({MatchingList::RowSize.width / 2, 34});
    tray->stretchTo({476, 68});
    title->place({84, 44}, Anchor::Left);
    subtitleLabel->setVisible(false);
    menu->setPosition({});
}

void BuildingMasterCell::setBuilding(const Ref<BusinessModel>& shop, int index)
{
    reset();
    business = shop;
    title->setText(business->getBuildingName());
    title->shrinkToWidth(250);
    addPictureWindow(*contentLayer, {43, 34}, buildingPicture(business));
    // With 2 workers the shop still gets a button; with 3 it gets the ribbon and returns early, so
    // a full row has nothing to tap.
    if (std::ssize(business->getWorkers()) >= Staffing::JobsPerBusiness) {
        addRibbon();
        return;
    }
    const auto button = menu->add(textButton("HIRE", weakCall(this, &BuildingMasterCell::hire)), {390, 34});
    // The row's index tells apart the buttons that share this name.
    ControlsManager::defaultManager().registerControl(button, "cid-workercell-evict", index);
}

void BuildingMasterCell::addRibbon()
{
    const auto ribbon =
        contentLayer->add(Sprite::create("ui-business-list-popup-ribbon.png"), {473, 36}, Anchor::Right);
    ribbon->add(subtitleText("NO JOBS"), ribbon->middle() + Point{1, 0})->shrinkToWidth(ribbon->width() - 20);
}

void BuildingMasterCell::hire()
{
    // A copy, as hiring refills the rows.
    if (const Target callback = target)
        callback(*business);
}

} // namespace aror
