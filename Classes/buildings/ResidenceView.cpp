/*
 * Connects a house on the map with its residents popup and its rent. The model calls showRent when
 * rent is due, and collecting the reward leads back through rentCollected to the model, which
 * restarts its timer.
 */
#include "buildings/ResidenceView.h"

#include "buildings/ResidenceModel.h"
#include "core/Events.h"
#include "core/User.h"
#include "panels/buildings/ResidentsPopup.h"
#include "ui/RewardIcon.h"

namespace aror {

bool ResidenceView::selected()
{
    postValue(Event::WorldEventReceived, WorldEvent::ResidenceTap);
    // The event above goes out at any level, but below level 2 a tap doesn't open the residents.
    if (User::defaultUser().getLevel() >= 2)
        openAfterTap(weakCall(this, &ResidenceView::showWorkers), "ResidenceSelect.caf");
    logSelection("Residence Selected");
    return BuildingView::selected();
}

void ResidenceView::finishedConstruction()
{
    BuildingView::finishedConstruction();
    addTrayButton("Info", "ui-hud-info-icon.png", weakCall(this, &BuildingView::showInfo), "cid-traybutton-info");
    addTrayButton("People", "ui-hud-people-icon.png", weakCall(this, &ResidenceView::showWorkers),
                  "cid-traybutton-people");
}

void ResidenceView::showWorkers()
{
    showPopup(ResidentsPopup::create(viewKey));
}

void ResidenceView::showRent(int coins)
{
    queueReward(kRewardIconType::Rent, coins, 0, 0, weakCall(this, &ResidenceView::rentCollected));
}

void ResidenceView::removeRentIcon()
{
    // Takes away the icon only; the model's timer and rentReady stay as they are.
    removeReward(findRewardIcon(kRewardIconType::Rent));
}

void ResidenceView::rentCollected()
{
    as<ResidenceModel>(getModel())->collectedRent();
}

} // namespace aror
