#pragma once

#include "missions/Objective.h"

namespace aror {

// Keeps up to three ordinary objectives current, and one from the story ahead of them, and pays for those that the
// player collects. No document defines objectives, so its lists are empty unless someone fills the definitions.
class ObjectivesManager {
public:
    static ObjectivesManager& sharedManager();

    // Objectives are saved, but not restored.
    void load(const Value& /*section*/) {}
    void updateForInterval(double seconds);

    void fillObjectives(bool = false);
    // Does nothing unless the objective is current and completed.
    void collectObjective(Ref<Objective> objective);
    // How many of the current ones are waiting to be collected.
    int getCompletedObjectives() const;

    // Makes the objective current, or queues it behind the story's last one.
    void addStoryObjective(const std::string& key);
    bool storyObjectiveExists(const std::string& key) const;

    // The definitions that the story can name, and the ordinary ones in waiting, which are taken from the end.
    Dictionary<Value>& getAllObjectives() { return allObjectives; }
    std::vector<Value>& getDefaultObjectives() { return defaultObjectives; }
    const std::vector<Value>& getStoryObjectives() const { return storyObjectives; }
    const std::vector<Ref<Objective>>& getCurrentObjectives() const { return currentObjectives; }
    const std::vector<std::string>& getCollectedObjectives() const { return collectedObjectives; }

private:
    void takeDefaultObjective();
    void takeStoryObjective();

    Dictionary<Value> allObjectives;
    std::vector<Value> defaultObjectives;
    std::vector<Value> storyObjectives;
    std::vector<Ref<Objective>> currentObjectives;
    std::vector<std::string> collectedObjectives;
};

} // namespace aror
