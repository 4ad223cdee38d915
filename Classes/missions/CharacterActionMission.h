#pragma once

#include "missions/MissionGoal.h"

namespace aror {

class ListAction;
class OwnerModel;

// Met when a timed action has been performed. Starting the goal hands the action to its owner, or tells the player what
// stands in the way; only then does the goal listen.
class CharacterActionMission : public MissionGoal {
public:
    void load(const Value& saved) override;
    void track() override;
    void start() override;
    Ref<Node> getThumbnail() const override;
    float getTotalTime() const override;

    const std::string& getActionKey() const { return parameter("oname"); }
    // Null when the goal names none.
    Ref<ListAction> getListAction() const;

protected:
    Ref<GameObjectView> findRewardView() const override;

private:
    void launch(OwnerModel& owner, const Ref<ListAction>& action);
    void actionStarted(ListAction& action);
    void actionCompleted(ListAction& action);
};

} // namespace aror
