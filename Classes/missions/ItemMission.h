#pragma once

#include "missions/MissionGoal.h"

namespace aror {

class StockableItem;
enum class ItemState;

// What the goals of stocking and of selling have in common: each waits for one phase of an item's cycle, of a named
// item or of any that a named business sells.
class ItemMission : public MissionGoal {
public:
    void track() override;
    void start() override;
    Ref<Node> getThumbnail() const override;

    const std::string& getItemKey() const { return parameter("oname"); }

protected:
    // The notifications of a phase. The goal's "state" parameter picks the one that completes it.
    struct Phase {
        std::string_view began;
        std::string_view finished;
        std::string_view finishedInstantly;
        // The parameter's spelling of the last.
        std::string_view instantCompletion;
        ItemState underWay;
    };

    virtual Phase getPhase() const = 0;
    Ref<GameObjectView> findRewardView() const override;

private:
    std::string_view completion() const;
    // The named business, or else the one that sells the named item.
    std::string businessKey() const;
    void phaseBegan(StockableItem& item);
    void phaseFinishedInstantly(StockableItem& item);
    void updateForObject(StockableItem& item);
};

} // namespace aror
