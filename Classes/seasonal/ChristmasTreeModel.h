#pragma once

#include "buildings/BuildingModel.h"
#include "seasonal/ChristmasTreeDecoration.h"
#include "seasonal/ChristmasTreeReward.h"

namespace aror {

class ChristmasTree;

// The building that carries the Christmas event, and starts it. Its decorations produce elixir, which buys its
// rewards. The popups take the payment for both, and then tell the tree.
class ChristmasTreeModel : public BuildingModel {
public:
    static Ref<ChristmasTreeModel> create(const Value& entry, const std::string& id)
    {
        return make<ChristmasTreeModel>(entry, id);
    }
    void init(const Value& entry, const std::string& id);
    void load(const Value& saved) override;
    void constructionCompleted(bool loading) override;
    void updateForInterval(std::int64_t seconds) override;

    Ref<ChristmasTree> getTreeView() const;
    // Santa's.
    const std::string& getOwnerKey() const { return ownerKey; }

    // Decorations, cheapest first
    const std::vector<Ref<ChristmasTreeDecoration>>& getDecorations() const { return decorations; }
    Ref<ChristmasTreeDecoration> decorationForKey(const std::string& key) const;
    void boughtDecoration(const Ref<ChristmasTreeDecoration>& decoration, bool animate);
    void applyDecoration(const Ref<ChristmasTreeDecoration>& decoration, bool animate);

    // Rewards, cheapest first
    const std::vector<Ref<ChristmasTreeReward>>& getRewards() const { return rewards; }
    Ref<ChristmasTreeReward> rewardForKey(const std::string& key) const;
    // Applies the effect, after the reward's own activate(). `animate` shows it to the player.
    void activateReward(const Ref<ChristmasTreeReward>& reward, bool animate);
    void deactivateReward(const Ref<ChristmasTreeReward>& reward);

    // Elixir. The rate is for a minute, and the cap is the most that one collection yields.
    int getElixirCollectionRate() const { return elixirCollectionRate; }
    int getElixirCollectionCap() const { return elixirCollectionCap; }
    double getElixirCollectionTimer() const { return elixirCollectionTimer; }
    // The seconds that filling takes; 0 while the tree produces nothing.
    double getCollectionTime() const;
    double getTimeTillCollection() const { return std::max(0.0, getCollectionTime() - elixirCollectionTimer); }
    int getCollectedElixir() const;
    void resetTimer() { elixirCollectionTimer = 0; }

private:
    bool isProducing() const { return elixirCollectionRate > 0 && elixirCollectionCap > 0; }
    void updateElixir(float dt);
    void offerElixir();
    void restoreReward(const Ref<ChristmasTreeReward>& reward);

    std::string ownerKey;
    std::vector<Ref<ChristmasTreeDecoration>> decorations;
    std::vector<Ref<ChristmasTreeReward>> rewards;
    int elixirCollectionRate = 0;
    int elixirCollectionCap = 0;
    double elixirCollectionTimer = 0;
};

} // namespace aror
