/*
 * Decides whether an action in the world counts towards an objective. observeAction ties the
 * objective's action type to one handler. The handler looks up the building or character involved,
 * drops the action if there is none or if it is not of the type asked for, and builds a list of
 * checks. countIfPassing holds the list against the definition, and calls updateProgress only if
 * the whole list passes. Values already counted stay in progressData, under the progress key of
 * their check.
 */
#include "buildings/BusinessModel.h"
#include "buildings/ResidenceModel.h"
#include "buildings/StockableItem.h"
#include "characters/CharacterMasterController.h"
#include "characters/ListAction.h"
#include "characters/WorkerModel.h"
#include "characters/WorkerView.h"
#include "map/GameObjectController.h"
#include "map/Region.h"
#include "missions/ActionTypes.h"
#include "missions/Objective.h"
#include "missions/Whereabouts.h"

#include <span>

// Which actions count towards an objective. An action whose building or character can't be found does not.

namespace aror {
namespace {

// The names that a definition can give, each at the index of the number that it stands for.
constexpr std::array<std::string_view, 7> BuildingTypes{"Residence", "Business", "Food",   "Entertainment",
                                                        "Service",   "Hero",     "Monster"};
constexpr std::array<std::string_view, 3> JobTypes{"go_to_building", "talk_to_character", "individual"};

// Whether the wanted name stands for that number. One that is not among names `first` to `last` restricts nothing.
bool isOfType(const Value& wanted, std::span<const std::string_view> names, int first, int last, auto number)
{
    // A name missing from the table gets the index one past its end, which is above `last`. For a
    // shop, Food has index 2 and passes only type 2, while Hero has index 5, above the last of 4,
    // and so lets every type through.
    const auto index = std::ranges::find(names, wanted.text()) - names.begin();
    return index < first || index > last || index == static_cast<int>(number);
}

bool isShopOfType(const Value& wanted, const BuildingModel& building)
{
    return isOfType(wanted, BuildingTypes, 1, 4, building.getType());
}

bool isBuildingOfType(const Value& wanted, const BuildingModel& building)
{
    // Residence and Commercial go by the model's class and not by its type number, so Commercial
    // takes in every business whatever its type.
    if (wanted.text() == "Residence")
        return dynamic_cast<const ResidenceModel*>(&building) != nullptr;
    if (wanted.text() == "Commercial")
        return dynamic_cast<const BusinessModel*>(&building) != nullptr;
    return isOfType(wanted, BuildingTypes, 1, 6, building.getType());
}

std::string regionOf(const GameObjectModel& model)
{
    // A model without a controller gets an empty region key, which fails a check that names a
    // region.
    return model.getController() ? model.getController()->getRegion()->getKey() : "";
}

} // namespace

void Objective::observeAction()
{
    // For a type outside this chain nothing is observed, so no event can move the objective on.
    const std::string& type = getActionType();
    if (type == Event::BuildBuilding)
        observe(type, &Objective::buildingBuilt);
    else if (type == Event::StockItem || type == Event::SellItem)
        observe(type, &Objective::itemHandled);
    else if (type == Event::RentWorker || type == Event::EvictWorker)
        observe(type, &Objective::tenancyChanged);
    else if (type == Event::HireWorker || type == Event::FireWorker)
        observe(type, &Objective::employmentChanged);
    else if (type == Event::DoAction)
        observe(type, &Objective::finishedListAction);
    else if (type == Event::DropVisitor)
        observe(type, &Objective::droppedVisitor);
}

void Objective::buildingBuilt(BuildingModel& building)
{
    if (isBuildingOfType(data["type"], building))
        countIfPassing({{"region", regionOf(building), "regions"}, {"oname", building.getModelKey(), "buildings"}});
}

void Objective::itemHandled(StockableItem& item)
{
    // The event carries only the item, so the business is found through what it sells.
    const auto business = findBusinessSelling(item.getItemKey());
    if (business && isShopOfType(data["buildingType"], *business))
        countIfPassing({{"region", regionOf(*business), "regions"},
                        {"building", business->getModelKey(), "buildings"},
                        {"oname", item.getItemKey(), "items"}});
}

void Objective::finishedListAction(ListAction& action)
{
    const auto character = CharacterMasterController::sharedController().getModelForKey(action.getCharacterKey());
    if (character && isOfType(data["action_type"], JobTypes, 0, 2, action.getType()))
        countIfPassing({{"region", regionOf(*character), "regions"},
                        {"character", character->getModelKey(), "characters"},
                        {"oname", action.getKey(), "actions"}});
}

void Objective::droppedVisitor(WorkerModel& worker)
{
    // The destination is known only to the worker's view, so a drop without a view doesn't count.
    const auto view = worker.getWorkerView();
    const auto destination = view ? view->getDestinationBuilding() : nullptr;
    if (destination && isOfType(data["buildingtype"], BuildingTypes, 0, 4, destination->getType()))
        countIfPassing(visitorChecks(worker, destination->getModelKey(), "building"));
}

void Objective::employmentChanged(WorkerModel& worker)
{
    // For a firing, the worker must still hold the business's key when the event arrives, or no
    // building is found and the action is lost.
    const auto business = findBuilding(worker.getBusinessKey());
    if (business && isShopOfType(data["buildingtype"], *business))
        countIfPassing(workerChecks(worker, business->getModelKey(), "business"));
}

void Objective::tenancyChanged(WorkerModel& worker)
{
    if (findBuilding(worker.getResidenceKey()))
        countIfPassing(workerChecks(worker, worker.getResidenceKey(), "residence"));
}

std::vector<Objective::Check> Objective::visitorChecks(const WorkerModel& worker, const std::string& buildingKey,
                                                       const std::string& progressKey)
{
    // The progress key is the name under which counted buildings are kept in the saved progress,
    // so changing one would lose track of those counted before.
    return {{"region", regionOf(worker), "regions"},
            {"building", buildingKey, progressKey},
            {"skill", std::to_string(worker.getProductivity()), "skill"},
            {"gender", worker.getIsMale() ? "male" : "female", "gender"},
            {"oname", worker.getCharacterName(), "name"}};
}

std::vector<Objective::Check> Objective::workerChecks(const WorkerModel& worker, const std::string& buildingKey,
                                                      const std::string& progressKey)
{
    auto checks = visitorChecks(worker, buildingKey, progressKey);
    checks.push_back({"dreamjob", worker.getDreamJob().empty() ? "false" : "true", "dreamjob"});
    return checks;
}

void Objective::countIfPassing(const std::vector<Check>& checks)
{
    // The checks note their values in `counted`, which replaces progressData only after the last
    // has passed. Otherwise an action that passes on its region but fails on its building would
    // use up the region.
    Value counted = progressData;
    for (const Check& check : checks)
        if (!paramCheck(check, counted))
            return;
    // This comes before updateProgress, which may post the completion, so that listeners find this
    // action's values included.
    progressData = counted;
    updateProgress();
}

bool Objective::paramCheck(const Check& check, Value& counted) const
{
    const std::string& required = data[check.parameter].text();
    // A single required value must match whole, unlike a mission goal's criterion, which matches
    // by prefix.
    if (required != AnyValue)
        return required.empty() || required == check.actual;

    Value seen = counted[check.progressKey];
    // Under "-1", actions on a, b and a again count twice, because the second a is in the list
    // already and fails the check.
    if (std::ranges::count(seen.elements(), Value(check.actual)) > 0)
        return false;
    seen.append(check.actual);
    counted.set(check.progressKey, seen);
    return true;
}

} // namespace aror
