#pragma once

#include "Prelude.h"

namespace aror {

class CharacterMission;
class GameObjectView;
class RewardIcon;

enum class GoalState {
    NotMet = 0,
    // The construction, sale or job that the goal waits for is under way.
    Running = 1,
    // The reward is waiting.
    Met = 2,
    Collected = 3,
};

// One thing that a mission asks of the player. A goal listens to the world from the moment its mission is accepted;
// starting it only leads the player to the place to act. Once met, it puts a reward icon on the map.
class MissionGoal : public Object {
public:
    // Picks the kind by the definition's "type"; null for an unknown one.
    static Ref<MissionGoal> create(const Value& definition, const Ref<CharacterMission>& mission);
    virtual void init(const Value& definition, const Ref<CharacterMission>& mission);
    virtual void load(const Value& saved);

    void update(float dt) override { currentTime += dt; }
    virtual void updateForInterval(std::int64_t seconds);

    // Begins to listen.
    virtual void track() {}
    virtual void start();
    virtual void end();
    // Whether the world is already as the goal wants it.
    virtual bool checkIfFinshed() const { return false; }

    void showReward();
    // Marks a met goal as collected and tells its mission. Paying is left to the reward icon that was tapped.
    void rewardCollected();
    // The Collect button of a panel: takes the goal's own icon away, pays the reward straight into the purse, and
    // collects the goal, which may close every popup. Answers false, having done nothing, unless the goal is met.
    // `from` is where on the screen the coins and the experience fly from.
    bool collectAtOnce(Point from = {});

    // A new node that pictures the goal; null when there is none.
    virtual Ref<Node> getThumbnail() const { return nullptr; }
    // In seconds; 0 for a goal without a known duration.
    virtual float getTotalTime() const { return 0; }
    // Queues the local notification of a running goal, and answers whether it did.
    bool setNotification() const;

    // A criterion that is set passes the values that begin with it; any other passes all.
    static bool paramCheck(std::string_view criterion, std::string_view value);

    const Value& getData() const { return data; }
    Ref<CharacterMission> getParentMission() const { return parentMission.lock(); }
    const std::string& getKey() const { return data["uuid"].text(); }
    const std::string& getNotificationText() const { return data["notification"].text(); }
    const std::string& getDescription() const { return data["description"].text(); }
    int getRewardXp() const { return data["rewardXp"].toInt(); }
    int getRewardCoins() const { return data["rewardCoins"].toInt(); }
    int getRewardGems() const { return data["rewardGems"].toInt(); }

    GoalState getState() const { return state; }
    bool isPending() const { return state == GoalState::NotMet || state == GoalState::Running; }
    int getProgress() const { return progress; }
    float getCurrentTime() const { return currentTime; }
    const Value& getProgressData() const { return progressData; }
    Ref<GameObjectView> getRewardView() const { return rewardView.lock(); }

protected:
    // One of the goal's entries in the "missions" document.
    const std::string& parameter(std::string_view name) const { return data["data"].at(0)[name].text(); }
    bool hasParameters() const { return data["data"].size() > 0; }
    bool showsArrows() const;

    // What the reward icon stands over: the mission's subject, unless a kind knows better. May be null.
    virtual Ref<GameObjectView> findRewardView() const;
    // The building's view, or the subject's when the key is not set.
    Ref<GameObjectView> buildingOrSubjectView(const std::string& buildingKey) const;
    virtual float getNotificationDelay() const { return getTotalTime() - currentTime; }

    GoalState state = GoalState::NotMet;
    Value progressData = Value::dictionary();

private:
    Value data;
    Weak<CharacterMission> parentMission;
    int progress = 0;
    float currentTime = 0;
    Weak<GameObjectView> rewardView;
    Weak<RewardIcon> rewardIcon;
};

} // namespace aror
