#pragma once

#include "Prelude.h"

namespace aror {

class ChristmasTreeModel;

// A favour bought with elixir. It counts its own time; applying and withdrawing its effect is up to the tree.
class ChristmasTreeReward : public Object {
public:
    ChristmasTreeReward(const Value& record, const Ref<ChristmasTreeModel>& tree) : entry(record), parentTree(tree) {}
    void load(const Value& saved);

    void activate();
    // Has the tree withdraw the effect. The reward can then be bought again.
    void deactivate();
    void update(float dt) override { updateForInterval(dt); }
    void updateForInterval(double seconds);

    Ref<ChristmasTreeModel> getParentTree() const { return parentTree.lock(); }
    const std::string& getKey() const { return entry["uuid"].text(); }
    const std::string& getTitle() const { return entry["title"].text(); }
    const std::string& getDescription() const { return entry["description"].text(); }
    // The kind: "sliegh", "deco", "sale", "stock", "discount" or "santa".
    const std::string& getIdentifier() const { return entry["stringid"].text(); }
    // A percentage or a building's key, by kind.
    const std::string& getCustomParam() const { return entry["cutsomParam"].text(); }
    const std::string& getThumbnailImage() const { return entry["thumbnail"].text(); }
    int getPrice() const { return entry["price"].toInt(); }
    // In seconds; 0 for a reward that never ends.
    double getDuration() const { return entry["duration"].toInt() * 3600.0; }

    bool getActivated() const { return activated; }
    double getActiveDuration() const { return activeDuration; }

private:
    Value entry;
    Weak<ChristmasTreeModel> parentTree;
    bool activated = false;
    double activeDuration = 0;
};

} // namespace aror
