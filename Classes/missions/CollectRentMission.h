#pragma once

#include "missions/MissionGoal.h"

namespace aror {

class ResidenceModel;

// Met by collecting rent from a residence. Rent from every residence counts towards the amount, but it takes a
// collection at the named one to finish.
class CollectRentMission : public MissionGoal {
public:
    void track() override;
    void start() override;
    Ref<Node> getThumbnail() const override;

    const std::string& getBuildingKey() const { return parameter("building"); }

protected:
    Ref<GameObjectView> findRewardView() const override { return buildingOrSubjectView(getBuildingKey()); }

private:
    void rentCollected(ResidenceModel& residence);
};

} // namespace aror
