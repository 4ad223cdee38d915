/*
 * Answers city-wide questions by walking the list of region controllers that addController fills.
 * Lookups return the first controller that matches, in the order of registration, while counts and
 * dictionaries gather from all of them. The controllers are held as plain pointers, so each must
 * outlive its use here. The factory relies on these lookups to keep a building from being made
 * twice.
 */
#include "buildings/BuildingMasterController.h"

#include "buildings/BuildingController.h"
#include "platform/LocalNotificationManager.h"
#include "platform/QVAnalytics.h"

namespace aror {

namespace {

// Takes the count as a pointer to a member function, so the three totals below share one loop.
// With no controllers the sum is 0.
int sumOver(const std::vector<BuildingController*>& controllers, int (BuildingController::*count)() const)
{
    int sum = 0;
    for (const BuildingController* controller : controllers)
        sum += (controller->*count)();
    return sum;
}

} // namespace

BuildingMasterController& BuildingMasterController::sharedController()
{
    return singleton<BuildingMasterController>();
}

void BuildingMasterController::receivedNotificationWithData(const Value& data)
{
    const std::string event = "User Entered Game Through Building Construction Notification";
    logEvent(event);
    // The general event is logged in either case; the second one, which names the building, needs
    // the notification's data.
    if (data)
        logEvent(fmt::format("{}: {}", event, data["objectid"].text()));
}

BuildingController* BuildingMasterController::controllerForBuildingKey(const std::string& key) const
{
    for (BuildingController* controller : controllers)
        if (controller->getModels().contains(key))
            return controller;
    return nullptr;
}

BuildingController* BuildingMasterController::controllerForItemKey(const std::string& itemKey) const
{
    for (BuildingController* controller : controllers)
        if (controller->getBusinessModelForItem(itemKey))
            return controller;
    return nullptr;
}

BuildingController* BuildingMasterController::controllerWithVacantResidenceSlot(std::string& residenceKey) const
{
    for (BuildingController* controller : controllers) {
        // The caller's residenceKey is written only when a vacancy is found. On a null result it
        // keeps its former value.
        if (const std::string key = controller->getResidenceKeyWithVacancy(); !key.empty()) {
            residenceKey = key;
            return controller;
        }
    }
    return nullptr;
}

Ref<BuildingModel> BuildingMasterController::getModelForKey(const std::string& key) const
{
    const BuildingController* controller = controllerForBuildingKey(key);
    return controller ? controller->getModelForKey(key) : nullptr;
}

Dictionary<Ref<BuildingModel>> BuildingMasterController::getAllExistingBuildings() const
{
    Dictionary<Ref<BuildingModel>> all;
    for (const BuildingController* controller : controllers)
        for (const auto& building : controller->getBuildingModels())
            all.set(building->getModelKey(), building);
    return all;
}

Dictionary<Ref<BuildingModel>> BuildingMasterController::getAllConstructedBuildings() const
{
    Dictionary<Ref<BuildingModel>> all;
    for (const BuildingController* controller : controllers)
        for (const auto& building : controller->getConstructedBuildingModels())
            all.set(building->getModelKey(), building);
    return all;
}

int BuildingMasterController::getTotalNumberOfBuildings() const
{
    return sumOver(controllers, &BuildingController::getTotalNumberOfBuildings);
}

int BuildingMasterController::getEmptyResidenceSlots() const
{
    return sumOver(controllers, &BuildingController::getEmptyResidenceSlots);
}

int BuildingMasterController::getTotalResidenceSlots() const
{
    return sumOver(controllers, &BuildingController::getTotalResidenceSlots);
}

int BuildingMasterController::getBuildingTime() const
{
    static constexpr std::array FirstBuildings{5, 10, 300, 900, 2400};
    const int count = getTotalNumberOfBuildings();
    // The first five buildings take their time from the table, the rest from the formula: with
    // none standing it is 5 seconds, with four 2400, and with five (5 + 1) * 1800 = 10800.
    // BuildingModel::init asks while the model is still being made, before its controller receives
    // it, so the new building is not in the count.
    return count < std::ssize(FirstBuildings) ? FirstBuildings[count] : (count + 1) * 1800;
}

void BuildingMasterController::updateForInterval(std::int64_t seconds)
{
    for (BuildingController* controller : controllers)
        controller->updateForInterval(seconds);
}

void BuildingMasterController::setNotifications() const
{
    for (const auto& [key, building] : getAllExistingBuildings()) {
        // Buildings that wait to be revealed or are finished have nothing left to announce. For
        // the others the build time passed below is the seconds still left.
        if (building->getState() != BuildingState::UnderConstruction)
            continue;
        LocalNotificationManager::sharedManager().queueNotification(
            NotificationKind::BuildingComplete,
            fmt::format("Hurray! {} has finished constructing. See how it looks!", building->getBuildingName()),
            NotificationSound, key, building->getBuildTime());
    }
}

void BuildingMasterController::hideTrays()
{
    for (BuildingController* controller : controllers)
        controller->hideAllTrays();
}

} // namespace aror
