/*
 * Adds up the rent that residences report through RentCollected and ends the goal once the amount
 * is reached at the right building. start() opens the residents panel and, if arrows are wanted,
 * points at its collect button.
 */
#include "missions/CollectRentMission.h"

#include "buildings/ResidenceModel.h"
#include "missions/ActionTypes.h"
#include "missions/Thumbnails.h"
#include "missions/Whereabouts.h"
#include "panels/buildings/ResidentsPopup.h"
#include "ui/HUD.h"
#include "ui/HintsLayer.h"

namespace aror {
namespace {

void pointAtRent(ResidentsPopup& panel)
{
    panel.instantCompleteRent();
    if (const auto button = panel.getCollectButton())
        HintsLayer::sharedLayer()
            .showNodePointer(button, {button->width(), button->height()}, 135,
                             "Collect rent from Employeed workers over time.")
            ->setScaleY(-1);
    panel.setShowCloseButtonPointerOnRefresh(true);
}

} // namespace

void CollectRentMission::track()
{
    observe(Event::RentCollected, &CollectRentMission::rentCollected);
}

void CollectRentMission::rentCollected(ResidenceModel& residence)
{
    // The sum is made in double and then clamped, so a very large total stops at the limit of int
    // instead of overflowing.
    const int total = clampToInt(static_cast<double>(progressData["rentCollected"].toInt()) + residence.getTotalRent());
    progressData.set("rentCollected", total);

    // Without a "rent" parameter any amount will do. With 500 asked, 300 and then 250 give 550,
    // which is enough.
    const bool enough = !isSet(parameter("rent")) || total >= toInt(parameter("rent"));
    if (enough && paramCheck(getBuildingKey(), residence.getModelKey()))
        end();
}

void CollectRentMission::start()
{
    MissionGoal::start();
    if (!as<ResidenceModel>(findBuilding(getBuildingKey())))
        return;
    const auto panel = ResidentsPopup::create(getBuildingKey());
    HUD::commonHUD().overlayNeedsDisplay(panel);
    if (panel && showsArrows())
        pointAtRent(*panel);
}

Ref<Node> CollectRentMission::getThumbnail() const
{
    return buildingThumbnail(getBuildingKey());
}

} // namespace aror
