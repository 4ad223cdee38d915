#pragma once

#include "missions/MissionGoal.h"

namespace aror {

class BuildingModel;

// Met when a building is finished or, if its "state" parameter says so, already when it is begun or sped up.
class BuildBuildingMission : public MissionGoal {
public:
    void track() override;
    void start() override;
    void end() override;
    bool checkIfFinshed() const override;
    Ref<Node> getThumbnail() const override;
    // The construction time that is left.
    float getTotalTime() const override;

    const std::string& getBuildingKey() const { return parameter("oname"); }

protected:
    Ref<GameObjectView> findRewardView() const override { return buildingOrSubjectView(getBuildingKey()); }
    float getNotificationDelay() const override { return getTotalTime(); }

private:
    const std::string& completion() const { return parameter("state"); }
    void buildingBuilt(BuildingModel& building) { updateForObject(building); }
    void buildingBuiltInstant(BuildingModel& building);
    void buildingConstructed(BuildingModel& building);
    void updateForObject(const BuildingModel& building);
    void leadToSite(const BuildingModel& building) const;
    void leadToStore() const;
};

} // namespace aror
