#pragma once

#include "Prelude.h"

namespace aror {

class BuildingController;

// Keeps the building catalogue: what each building is ("buildings") and where, when and for how much it is offered
// ("buildingsequences"). Both are read once. A building's id is also its key once it stands, so each exists only once.
class BuildingFactory {
public:
    static BuildingFactory& defaultFactory();
    void init();

    const Value& getBuildingsInfo() const { return buildingsInfo; }
    // Both are null for an unknown id.
    const Value& getBuildingInfo(const std::string& id) const { return buildingsInfo[id]; }
    Value getBuildingSequenceInfo(const std::string& id) const;

    // The sequence entries of what has not been built yet, by level and then by price.
    std::vector<Value> getValidBuildingsForCategories(const std::vector<std::string>& types) const;
    std::vector<Value> getBuildingsForController(const BuildingController* controller) const;

    // Building ids, in catalogue order.
    std::vector<std::string> getAllPossibleBusinessesForRegion(const std::string& regionKey) const;
    std::vector<std::string> getBuildingsForLevel(int level) const;

    Ref<Sprite> getNodeForBuilding(const std::string& id) const;

    // Starts the building at the end of the controller's street. An entry of no known kind makes nothing.
    void createBuilding(BuildingController* controller, const Value& entry, const std::string& id);
    // The same for a building of the saved game.
    void loadBuildingForController(BuildingController* controller, const std::string& id);

private:
    void build(BuildingController& controller, const Value& entry, const std::string& id, bool loading);
    std::vector<Value> allSequenceEntries() const;

    Value buildingsInfo;
    // By region key, then by building id.
    Dictionary<Dictionary<Value>> buildingSequences;
};

} // namespace aror
