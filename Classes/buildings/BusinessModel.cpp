/*
 * Runs the stocking and selling cycle of a shop's items and reports the steps to the building
 * controller. An item passes through CanStock, Stocking, Stocked, Selling and Sold, after which
 * settleItemsIn() gives it a state that fits the staff again. Items and workers are kept as keys
 * and looked up in shared managers when needed, so a lookup may come back null. The states live in
 * the items, and the stocking flag and the unsold list here have to change along with them.
 */
#include "buildings/BusinessModel.h"

#include "buildings/BuildingController.h"
#include "buildings/ItemFactory.h"
#include "buildings/ItemManager.h"
#include "characters/CharacterController.h"
#include "characters/CharacterFactory.h"
#include "characters/CharacterMasterController.h"
#include "characters/OwnerModel.h"
#include "characters/OwnerView.h"
#include "characters/WorkerModel.h"
#include "core/Events.h"
#include "map/Region.h"
#include "platform/FBManager.h"

namespace aror {

namespace {

Ref<StockableItem> itemFor(const std::string& id)
{
    return ItemManager::sharedManager().itemForKey(id);
}

// A shop's workers may live in any region.
Ref<WorkerModel> workerFor(const std::string& key)
{
    return CharacterMasterController::sharedController().getWorkerForKey(key);
}

// Erases the first match only and keeps the order of the rest, which the unsold list relies on.
bool removeFirst(std::vector<std::string>& keys, const std::string& key)
{
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end())
        return false;
    keys.erase(found);
    return true;
}

bool hasStory(const StockableItem& item, std::string_view event)
{
    return !item.getOpenGraphID().empty() && item.getOpenGraphEvent() != event;
}

} // namespace

void BusinessModel::init(const Value& entry, const std::string& id)
{
    BuildingModel::init(entry, id);
    type = shopTypeNamed(entry["type"].text()).value_or(type);
    // The slot order matters: settleItemsIn() compares an item's index with the number of workers,
    // so item1 opens with the first worker.
    for (const char* slot : {"item1", "item2", "item3"}) {
        items.push_back(entry[slot].text());
        ItemFactory::defaultFactory().createStockableItemForKey(items.back());
    }
    ownerKey = entry["character"].text();
}

void BusinessModel::load(const Value& saved)
{
    BuildingModel::load(saved);
    // Added directly and not through hireWorker(), so the saved item states are not settled anew
    // for each worker.
    for (const Value& worker : saved["workers"].elements())
        workers.push_back(worker.text());
    for (const Value& entry : saved["items"].elements()) {
        const std::string& id = entry["id"].text();
        // An id that this shop does not list is skipped, so a save cannot change another shop's
        // item through it.
        if (const auto item = itemFor(id); item && std::ranges::count(items, id) > 0)
            item->load(entry);
        else
            logWarning("BusinessModel: skipping the saved item \"{}\" of {}", id, modelKey);
    }
    // Derived from the loaded items, so the flag agrees with their states.
    stocking = getStockingItem() != nullptr;
    // An item that waits for the player has the first claim on the icon.
    if (const auto selling = getSellingItem(); selling && unsoldItems.empty())
        getBuildingController()->itemStartedSellingForBuilding(modelKey, selling->getItemKey());
    getBuildingController()->refreshIdleBusinesses();
}

void BusinessModel::constructionCompleted(bool loading)
{
    postValue(Event::BusinessRevealed, modelKey);
    BuildingModel::constructionCompleted(loading);
    CharacterFactory::defaultFactory().createOwner(controller->getRegion()->getCharacterController(), ownerKey,
                                                   modelKey);
    // A restored shop skips the welcome, which would otherwise post the character's unlock at each
    // load.
    if (!loading)
        welcomeOwner();
}

void BusinessModel::welcomeOwner() const
{
    const auto owner = as<OwnerModel>(controller->getRegion()->getCharacterController()->getModelForKey(ownerKey));
    if (!owner)
        return;
    logDebug("BusinessModel: preloading sound for {}", owner->getCharacterName());
    owner->getOwnerView()->loadVoiceOvers();
    if (!owner->getOpengraphID().empty())
        FBManager::sharedManager().postCharacterUnlock(owner->getOpengraphID());
}

// Workers

bool BusinessModel::hasWorker(const std::string& key) const
{
    return std::ranges::count(workers, key) > 0;
}

void BusinessModel::hireWorker(const std::string& key)
{
    workers.push_back(key);
    // Comes after the worker is added, because the count decides which slots open. A second worker
    // makes the count 2, so slot 1 leaves Locked.
    settleItemsIn(ItemState::Locked);
    getBuildingController()->refreshIdleBusinesses();
}

bool BusinessModel::fireWorker(const std::string& key)
{
    if (stocking)
        return false;
    const bool fired = removeFirst(workers, key);
    // With two workers and one fired, slot 0 can still be stocked and slot 1 is locked. Items that
    // are stocked or selling keep their state and are settled once they are sold.
    settleItemsIn(ItemState::CanStock);
    getBuildingController()->refreshIdleBusinesses();
    return fired;
}

int BusinessModel::getNumberOfDreamJobbers() const
{
    return static_cast<int>(std::ranges::count_if(workers, [this](const std::string& key) {
        const auto worker = workerFor(key);
        return worker && worker->getDreamJob() == modelKey;
    }));
}

int BusinessModel::getTotalSkill() const
{
    // Added up as a double and converted once, so fractions are not lost worker by worker.
    double skill = 0;
    for (const std::string& key : workers)
        if (const auto worker = workerFor(key))
            skill += worker->getProductivity();
    return clampToInt(skill);
}

// Items

std::vector<Ref<StockableItem>> BusinessModel::itemsIn(ItemState wanted) const
{
    std::vector<Ref<StockableItem>> matches;
    for (const std::string& id : items)
        if (auto item = itemFor(id); item && item->getState() == wanted)
            matches.push_back(std::move(item));
    return matches;
}

bool BusinessModel::isIdle() const
{
    // An item that the manager does not know is in neither list but still counts in the size, so
    // the shop would not be idle.
    return itemsIn(ItemState::Locked).size() + itemsIn(ItemState::CanStock).size() == items.size();
}

Ref<StockableItem> BusinessModel::getStockingItem() const
{
    const auto matches = itemsIn(ItemState::Stocking);
    return matches.empty() ? nullptr : matches.front();
}

// Takes each candidate with a chance of one in three, and the last one if no draw succeeds, so a
// non-empty list yields an item. Of two candidates, the first is picked one time in three and the
// second two times in three.
Ref<StockableItem> BusinessModel::pickItem(ItemState wanted) const
{
    Ref<StockableItem> picked;
    for (const auto& item : itemsIn(wanted)) {
        picked = item;
        if (randomBelow(3) == 0)
            break;
    }
    return picked;
}

// The stocking flag and the worker list must be up to date before the call. With one worker and
// nothing stocking, slot 0 gets CanStock and slots 1 and 2 get Locked.
void BusinessModel::settleItemsIn(ItemState former)
{
    const ItemState staffed = stocking ? ItemState::Unavailable : ItemState::CanStock;
    for (std::size_t slot = 0; slot < items.size(); ++slot)
        if (const auto item = itemFor(items[slot]); item && item->getState() == former)
            item->setState(slot < workers.size() ? staffed : ItemState::Locked);
}

void BusinessModel::itemStartedStocking(const std::string& id)
{
    const auto item = itemFor(id);
    if (!item)
        return;
    stocking = true;
    // Set before the loop below, which would otherwise find this item among those that can stock
    // and make it unavailable.
    item->setState(ItemState::Stocking);
    for (const auto& other : itemsIn(ItemState::CanStock))
        other->setState(ItemState::Unavailable);
    getBuildingController()->refreshIdleBusinesses();
    getBuildingController()->stockingStartedForBusiness(*this);
}

void BusinessModel::itemFinishedStocking(const std::string& id)
{
    const auto item = itemFor(id);
    if (!item)
        return;
    // The other items stay unavailable for now. itemStartedSelling() frees them, so the stocked
    // item has to go on sale first.
    stocking = false;
    item->setState(ItemState::Stocked);
    addItemToBeSold(id);
    getBuildingController()->refreshIdleBusinesses();
    getBuildingController()->stockingFinishedForBusiness(*this);
    if (hasStory(*item, "stock"))
        FBManager::sharedManager().postItemStock(item->getOpenGraphID());
}

void BusinessModel::itemStartedSelling(const std::string& id)
{
    const auto item = itemFor(id);
    if (!item)
        return;
    item->setState(ItemState::Selling);
    // While another item stocks, the rest must stay unavailable.
    if (!stocking)
        settleItemsIn(ItemState::Unavailable);
    // Only an item that was waiting is reported, so a repeated call does not announce the sale
    // twice.
    if (removeFirst(unsoldItems, id))
        getBuildingController()->itemStartedSellingForBuilding(modelKey, id);
    getBuildingController()->refreshStockedBusinesses();
    getBuildingController()->refreshIdleBusinesses();
}

void BusinessModel::itemFinishedSelling(const std::string& id)
{
    // The sold item becomes available again, or unavailable while another stocks, or locked if its
    // worker has left.
    settleItemsIn(ItemState::Sold);
    if (const auto item = itemFor(id); item && hasStory(*item, "sell"))
        FBManager::sharedManager().postItemSell(item->getOpenGraphID());
    getBuildingController()->refreshIdleBusinesses();
}

void BusinessModel::addItemToBeSold(const std::string& id)
{
    // Added at the end to keep the oldest first, and before the calls below so that the controller
    // finds it in the list.
    unsoldItems.push_back(id);
    getBuildingController()->refreshStockedBusinesses();
    getBuildingController()->itemNeedsSellingForBuilding(modelKey, id);
}

} // namespace aror
