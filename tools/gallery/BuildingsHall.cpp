/*
 * Fills the gallery with the popups about shops, homes, building and jobs. Each entry of the table
 * pairs a picture's name with a function that returns the popup, and the named functions first
 * change shared managers or models where the picture needs it. Those changes stay for the entries
 * after them, so the order of the table decides what a picture shows. Making the table only
 * registers it; the functions run when the hall is visited.
 */
#include "Gallery.h"
#include "buildings/BuildingFactory.h"
#include "buildings/ItemManager.h"
#include "buildings/ResidenceModel.h"
#include "characters/ListAction.h"
#include "characters/ListActionManager.h"
#include "core/RecordIds.h"
#include "panels/PanelParts.h"
#include "panels/buildings/ActionDescriptionPopup.h"
#include "panels/buildings/BuildConfirmationPopup.h"
#include "panels/buildings/BuildingInfoPopup.h"
#include "panels/buildings/BuildingsMasterList.h"
#include "panels/buildings/BusinessHirePopup.h"
#include "panels/buildings/BusinessItemsPopup.h"
#include "panels/buildings/BusinessPopup.h"
#include "panels/buildings/BusinessWorkersPopup.h"
#include "panels/buildings/ConstructionPopup.h"
#include "panels/buildings/ResidenceRentPopup.h"
#include "panels/buildings/ResidentsPopup.h"

namespace aror {
namespace {

using Popup = Ref<UIOverlay>;

constexpr const char* Bakery = RecordId::FirstBusiness;
constexpr const char* Florist = RecordId::SecondBusiness;
constexpr const char* Condos = RecordId::FirstResidence;

// Takes the item a third of the way into stocking, or on from there into selling.
void advance(const std::string& itemKey, ItemState state)
{
    const auto item = ItemManager::sharedManager().itemForKey(itemKey);
    item->startStocking();
    // A stocking time of 60 gives a step of 20, which leaves the item part of the way through.
    item->updateForInterval(item->getStockingTime() / 3);
    // To get to selling, stocking is ended outright here instead of being waited for.
    if (state != ItemState::Stocking)
        item->finishedStocking();
    if (state == ItemState::Selling) {
        item->startSelling();
        item->updateForInterval(item->getSellingTime() / 3);
    }
}

Popup busyShop()
{
    advance("cupcake", ItemState::Selling);
    advance("wedding-cake", ItemState::Stocking);
    return BusinessPopup::create(Bakery);
}

Popup shopWithBonuses()
{
    // The three are set on the shared manager and not put back, so the entries after this one are
    // made with them in force.
    ItemManager::sharedManager().setDiscount(10);
    ItemManager::sharedManager().setStockRateIncrement(10);
    ItemManager::sharedManager().setSellRateIncrement(10);
    return BusinessPopup::create(Bakery);
}

Popup listWhileSelling()
{
    advance("daisies", ItemState::Selling);
    return BusinessItemsPopup::create(Florist);
}

Popup rentReady()
{
    // The plain "residents" entry shows the same building and has to come earlier in the table, as
    // the finished timer is not wound back here.
    as<ResidenceModel>(findBuilding(Condos))->completeRentTimer();
    return ResidentsPopup::create(Condos);
}

Popup buildCard(const std::string& id)
{
    return BuildConfirmationPopup::create(BuildingFactory::defaultFactory().getBuildingSequenceInfo(id));
}

Popup jobUnderWay()
{
    const auto action = ListActionManager::sharedManager().actionForKey("sal-flowers");
    action->setTimeTillCompletion(7325);
    return ActionDescriptionPopup::create(action);
}

// "items" and "items-card" make the same popup for the same shop, but the second comes after
// busyShop has advanced its two items and shopWithBonuses has set its bonuses. Moving either entry
// can change its picture.
const Hall hall("buildings", "level-5.json",
                {
                    {"business", [] { return BusinessPopup::create(Florist); }},
                    {"items", [] { return BusinessItemsPopup::create(Bakery); }},
                    {"items-selling", listWhileSelling},
                    {"business-busy", busyShop},
                    {"business-bonuses", shopWithBonuses},
                    {"items-card", [] { return BusinessItemsPopup::create(Bakery); }},
                    {"residents", [] { return ResidentsPopup::create(Condos); }},
                    {"residents-rent-ready", rentReady},
                    {"residents-no-rent", [] { return ResidentsPopup::create("townhouse"); }},
                    {"residence-rent", [] { return ResidenceRentPopup::create("townhouse"); }},
                    {"business-hire", [] { return BusinessHirePopup::create(Florist); }},
                    {"business-workers", [] { return BusinessWorkersPopup::create(Florist); }},
                    {"shops", [] { return BuildingsMasterList::create("Worker_5"); }},
                    {"info", [] { return BuildingInfoPopup::create(Bakery); }},
                    {"construction", ConstructionPopup::create},
                    {"build-shop", [] { return buildCard("honey"); }},
                    {"build-house", [] { return buildCard("beachhuts"); }},
                    {"action", jobUnderWay},
                });

} // namespace
} // namespace aror
