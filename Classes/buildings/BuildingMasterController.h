#pragma once

#include "buildings/BuildingModel.h"

namespace aror {

class BuildingController;

// Knows every region's building controller, and answers what concerns the buildings of the whole city.
class BuildingMasterController {
public:
    static BuildingMasterController& sharedController();
    // The player came back through a "building complete" notification.
    static void receivedNotificationWithData(const Value& data);

    void addController(BuildingController* controller) { controllers.push_back(controller); }
    const std::vector<BuildingController*>& getControllers() const { return controllers; }

    // Each answers null when no region has such a building.
    BuildingController* controllerForBuildingKey(const std::string& key) const;
    BuildingController* controllerForItemKey(const std::string& itemKey) const;
    BuildingController* controllerWithVacantResidenceSlot(std::string& residenceKey) const;
    Ref<BuildingModel> getModelForKey(const std::string& key) const;

    Dictionary<Ref<BuildingModel>> getAllExistingBuildings() const;
    Dictionary<Ref<BuildingModel>> getAllConstructedBuildings() const;
    int getTotalNumberOfBuildings() const;
    int getEmptyResidenceSlots() const;
    int getTotalResidenceSlots() const;
    // The seconds that the next building will take: the more there are, the longer.
    int getBuildingTime() const;

    void updateForInterval(std::int64_t seconds);
    // Queues a local notification for every building site.
    void setNotifications() const;
    void hideTrays();

private:
    std::vector<BuildingController*> controllers;
};

} // namespace aror
