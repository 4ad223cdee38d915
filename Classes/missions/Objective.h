#pragma once

#include "Prelude.h"

namespace aror {

class BuildingModel;
class ListAction;
class StockableItem;
class WorkerModel;

// A task outside the missions: do one kind of action so many times, perhaps against the clock. Each parameter of its
// definition is empty (any value counts), "-1" (every distinct value counts once) or the one value that counts.
class Objective : public Object {
public:
    static Ref<Objective> create(const Value& definition) { return make<Objective>(definition); }
    void init(const Value& definition);
    void load(const Value& saved);
    void updateForInterval(double seconds);

    void track();
    void untrack();
    // Counts one action, and completes the objective at its count.
    void updateProgress();

    static bool validAction(std::string_view name);
    bool isTimeBased() const { return getTotalTime() >= 10; }
    // From 0, and 1 at the count.
    float getProgressPercent() const;
    // A new node that pictures the objective; null when there is none.
    Ref<Node> getThumbnail() const;

    const Value& getData() const { return data; }
    const std::string& getKey() const { return data["uuid"].text(); }
    const std::string& getActionType() const { return data["otype"].text(); }
    const std::string& getTitle() const { return data["name"].text(); }
    const std::string& getDescription() const { return data["description"].text(); }
    const std::string& getFbOgId() const { return data["open_graph_id"].text(); }
    int getRewardInCoins() const { return data["reward_coins"].toInt(); }
    int getRewardInGems() const { return data["reward_gems"].toInt(); }
    int getRewardInXP() const { return data["reward_xp"].toInt(); }
    int getValueToAchieve() const { return data["count"].toInt(); }
    float getTotalTime() const { return static_cast<float>(data["duration"].toInt()); }
    bool getShowReward() const { return data["showReward"].toBool(); }

    bool getStoryBased() const { return storyBased; }
    bool getIsTracking() const { return isTracking; }
    bool getIsCompleted() const { return isCompleted; }
    int getProgress() const { return progress; }
    float getCurrentTime() const { return currentTime; }
    // The values already counted for each "-1" parameter.
    const Value& getProgressData() const { return progressData; }

private:
    struct Check {
        std::string_view parameter;
        std::string actual;
        std::string progressKey;
    };

    void observeAction();
    void markStoryAction(bool triggered) const;
    void checkPrecondition();
    void tick(float dt);

    void buildingBuilt(BuildingModel& building);
    void itemHandled(StockableItem& item);
    void finishedListAction(ListAction& action);
    void droppedVisitor(WorkerModel& worker);
    void employmentChanged(WorkerModel& worker);
    void tenancyChanged(WorkerModel& worker);
    static std::vector<Check> visitorChecks(const WorkerModel& worker, const std::string& buildingKey,
                                            const std::string& progressKey);
    static std::vector<Check> workerChecks(const WorkerModel& worker, const std::string& buildingKey,
                                           const std::string& progressKey);
    // Counts the action if it passes every check; otherwise nothing changes.
    void countIfPassing(const std::vector<Check>& checks);
    bool paramCheck(const Check& check, Value& counted) const;

    Value data;
    bool storyBased = false;
    bool isTracking = false;
    bool isCompleted = false;
    int progress = 0;
    float currentTime = 0;
    Value progressData = Value::dictionary();
};

} // namespace aror
