/*
 * Turns a goal's definition into an object of the matching class. MissionGoal::create looks up the
 * definition's type in a table that pairs type names with maker functions, and calls the maker it
 * finds. A new kind of goal needs a row there, or its definitions yield null.
 */
#include "core/Events.h"
#include "missions/BuildBuildingMission.h"
#include "missions/CharacterActionMission.h"
#include "missions/CollectRentMission.h"
#include "missions/DropVisitorMission.h"
#include "missions/ElectionsMission.h"
#include "missions/EvictWorkerMission.h"
#include "missions/FireWorkerMission.h"
#include "missions/HireWorkerMission.h"
#include "missions/RentWorkerMission.h"
#include "missions/SellItemMission.h"
#include "missions/StockItemMission.h"

// The one place that knows every kind of goal.

namespace aror {
namespace {

// Each instantiation has the same signature whatever class it makes, which lets the table hold
// them as plain function pointers.
template <class Kind>
Ref<MissionGoal> makeGoal(const Value& definition, const Ref<CharacterMission>& mission)
{
    return make<Kind>(definition, mission);
}

struct GoalKind {
    std::string_view type;
    Ref<MissionGoal> (*create)(const Value&, const Ref<CharacterMission>&);
};

constexpr GoalKind GoalKinds[] = {
    {Event::BuildBuilding, makeGoal<BuildBuildingMission>},
    {Event::StockItem, makeGoal<StockItemMission>},
    {Event::SellItem, makeGoal<SellItemMission>},
    {Event::RentWorker, makeGoal<RentWorkerMission>},
    {Event::HireWorker, makeGoal<HireWorkerMission>},
    {Event::DoAction, makeGoal<CharacterActionMission>},
    {Event::FireWorker, makeGoal<FireWorkerMission>},
    {Event::EvictWorker, makeGoal<EvictWorkerMission>},
    {Event::DropVisitor, makeGoal<DropVisitorMission>},
    {"collect-rent", makeGoal<CollectRentMission>},
    {"elections", makeGoal<ElectionsMission>},
};

} // namespace

Ref<MissionGoal> MissionGoal::create(const Value& definition, const Ref<CharacterMission>& mission)
{
    for (const GoalKind& kind : GoalKinds)
        if (kind.type == definition["type"].text())
            return kind.create(definition, mission);
    // An unknown type is logged and answered with null, so a caller has to check before using the
    // goal.
    logWarning("The goal {} has the unknown type \"{}\"", definition["uuid"].text(), definition["type"].text());
    return nullptr;
}

} // namespace aror
