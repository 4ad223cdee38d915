/*
 * Links the shop items with their regions and their records. Requests from the player go to the
 * item found by its id, while the item's own reports come back here and tellRegion passes them to
 * the controller for that id. Items also ask here for base values and percentages, and apply the
 * one to the other themselves. init must run before items are created, because their setup reads
 * its base values from allItemsInfo.
 */
#include "buildings/ItemManager.h"

#include "buildings/BuildingController.h"
#include "buildings/BuildingMasterController.h"
#include "buildings/BusinessModel.h"
#include "core/TouchDBHelper.h"
#include "platform/LocalNotificationManager.h"
#include "platform/QVAnalytics.h"

namespace aror {

namespace {

// The percentage that a shop saves in stocking time with as many dream-job workers as the item's tier.
constexpr int DreamJobBonus = 25;

// The hiring request and the four progress reports differ only in the controller method they name,
// so the lookup is shared here. An id that no controller answers for is logged and goes no
// further.
void tellRegion(const std::string& key, void (BuildingController::*operation)(const std::string&))
{
    if (BuildingController* controller = BuildingMasterController::sharedController().controllerForItemKey(key))
        (controller->*operation)(key);
    else
        logWarning("ItemManager: no business sells \"{}\"", key);
}

} // namespace

ItemManager& ItemManager::sharedManager()
{
    return singleton<ItemManager>();
}

void ItemManager::receivedNotificationWithData(const Value& data)
{
    const std::string event = "User Entered Game Through Item Stocked Notification";
    logEvent(event);
    if (data)
        logEvent(fmt::format("{}: {}", event, data["objectid"].text()));
}

void ItemManager::init()
{
    allItemsInfo = TouchDBHelper::sharedHelper().getDictionaryForKey("items")["data"];
}

Ref<BusinessModel> ItemManager::businessForItem(const std::string& key) const
{
    const BuildingController* controller = BuildingMasterController::sharedController().controllerForItemKey(key);
    return controller ? controller->getBusinessModelForItem(key) : nullptr;
}

std::string ItemManager::getThumbnailForItem(const std::string& key) const
{
    // Answers from the created item and not from the record, so an id that has a record but no
    // item yet gives an empty string.
    const auto item = itemForKey(key);
    return item ? item->getImageName() : std::string{};
}

std::string ItemManager::getThumbnailForRandomItem() const
{
    // Draws from all the records, whether or not their items have been created. The check keeps
    // randomOf away from an empty list.
    const auto entries = allItemsInfo.members().values();
    return entries.empty() ? std::string{} : randomOf(entries)["thumbnail"].text();
}

void ItemManager::startStockingItem(const std::string& key)
{
    if (const auto item = itemForKey(key))
        item->startStocking();
}

void ItemManager::startSellingItem(const std::string& key)
{
    if (const auto item = itemForKey(key))
        item->startSelling();
}

void ItemManager::hireWorkerForItem(const std::string& key)
{
    tellRegion(key, &BuildingController::hireWorkerForItem);
}

void ItemManager::itemStartedStocking(const std::string& key)
{
    tellRegion(key, &BuildingController::itemStartedStocking);
}

void ItemManager::itemFinishedStocking(const std::string& key)
{
    tellRegion(key, &BuildingController::itemFinishedStocking);
}

void ItemManager::itemStartedSelling(const std::string& key)
{
    tellRegion(key, &BuildingController::itemStartedSelling);
}

void ItemManager::itemFinishedSelling(const std::string& key)
{
    tellRegion(key, &BuildingController::itemFinishedSelling);
}

// The price is the second of the fields between dashes, or the only one.
int ItemManager::getStockingPriceForItem(const StockableItem& item) const
{
    // A text of "100-80" gives 80, and a plain "100" gives 100.
    const auto fields = split(entryOf(item)["price"].text(), '-');
    return toInt(fields.size() > 1 ? fields[1] : fields[0]);
}

int ItemManager::getStockingPriceDiscountForItem(const StockableItem& item) const
{
    const auto business = businessForItem(item.getItemKey());
    // With a shared discount of 10 and a total skill of 12, the item costs 22 percent less. An
    // item without a business gets the shared part alone.
    return clampToInt(static_cast<double>(discount + (business ? business->getTotalSkill() : 0)));
}

int ItemManager::getStockingTimeDiscountForItem(const StockableItem& item) const
{
    const auto business = businessForItem(item.getItemKey());
    // A tier 2 item needs at least 2 dream jobbers. More of them add nothing: with a
    // stockRateIncrement of 10, both 2 and 5 give 35 percent.
    const bool earnsBonus = business && business->getNumberOfDreamJobbers() >= item.getTier();
    return clampToInt(static_cast<double>(stockRateIncrement + (earnsBonus ? DreamJobBonus : 0)));
}

void ItemManager::update(float dt)
{
    for (const auto& item : items.values())
        item->update(dt);
}

void ItemManager::updateForInterval(std::int64_t seconds)
{
    for (const auto& item : items.values())
        item->updateForInterval(seconds);
}

void ItemManager::setNotifications() const
{
    for (const auto& [key, item] : items) {
        if (item->getState() != ItemState::Stocking)
            continue;
        // The wait is read at the moment of this call, so the queued time holds only while the
        // item's clock isn't shortened afterwards.
        LocalNotificationManager::sharedManager().queueNotification(
            NotificationKind::ItemStocked,
            fmt::format("{} has finished stocking. Sell it now, and earn some gold coins!", item->getItemName()),
            NotificationSound, key, item->getTimeTillStocked());
    }
}

} // namespace aror
