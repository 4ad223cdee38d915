/*
 * Runs a building through its states, from construction through waiting for the reveal to
 * constructed. Each tick of update takes a second off and reports to the building's controller,
 * and at zero the model waits until constructionCompleted is called. The controller must be set
 * before load, update or a completion, because all of them use it unchecked. A saved building
 * enters at its stored state through load.
 */
#include "buildings/BuildingModel.h"

#include "buildings/BuildingController.h"
#include "buildings/BuildingMasterController.h"
#include "buildings/BuildingView.h"
#include "core/Events.h"
#include "core/JsonHelper.h"
#include "missions/Reward.h"
#include "platform/FBManager.h"

namespace aror {

bool isNameOfType(std::string_view name, BusinessType type)
{
    // Indexed by the enum's value, so the order must match BusinessType: "Food" is at index 2
    // because Food is 2. A new type needs its name at the same place.
    static constexpr std::array<std::string_view, 7> Names{"Residence", "Business", "Food",   "Entertainment",
                                                           "Service",   "Hero",     "Monster"};
    return name == Names[static_cast<std::size_t>(type)];
}

std::optional<BusinessType> shopTypeNamed(std::string_view name)
{
    for (const auto type :
         {BusinessType::Business, BusinessType::Food, BusinessType::Entertainment, BusinessType::Service})
        if (isNameOfType(name, type))
            return type;
    return {};
}

void BuildingModel::init(const Value& entry, const std::string& id)
{
    modelKey = id;
    width = entry["width"].toInt();
    // Both start at the full time; only buildTime counts down afterwards.
    buildTime = totalBuildTime = BuildingMasterController::sharedController().getBuildingTime();
    buildingName = entry["name"].text();
    thumbnailName = entry["thumbnail"].text();
    blurb = entry["description"].text();
    openGraphID = entry["open_graph_id"].text();
    openGraphEvent = entry["open_graph_event"].text();
    readRevealDialog(entry);
}

void BuildingModel::readRevealDialog(const Value& entry)
{
    const std::string& speaker = entry["character"].text();
    // Text that does not parse is treated as a null value without elements, so the loop does not
    // run and revealDialog stays null. BuildingView then shows no dialogue.
    for (const Value& line : JsonHelper::parse(entry["revealdialogs"].text()).value_or(Value{}).elements()) {
        // Counted before the line is appended: the first line gets dialogNumber 0, while its name
        // ends in 1.
        const int number = revealDialog.size();
        revealDialog.append(Value::dictionary({{"dialog", line},
                                               {"character", speaker},
                                               {"dialogNumber", number},
                                               {"name", fmt::format("{}_{}_{}", speaker, modelKey, number + 1)}}));
    }
}

void BuildingModel::load(const Value& saved)
{
    switch (static_cast<BuildingState>(saved["state"].toInt())) {
    case BuildingState::ReadyToReveal:
        readyForRevelation();
        break;
    case BuildingState::Constructed:
        constructionCompleted(true);
        break;
    default:
        // From no other state could the building ever be finished.
        state = BuildingState::UnderConstruction;
        buildTime = saved["statetime"].toInt();
        getBuildingController()->constructionUpdate(*this);
    }
}

BuildingController* BuildingModel::getBuildingController() const
{
    return static_cast<BuildingController*>(controller);
}

Ref<BuildingView> BuildingModel::getBuildingView() const
{
    return as<BuildingView>(getView());
}

void BuildingModel::beginConstruction()
{
    state = BuildingState::UnderConstruction;
    post(Event::ConstructBuilding, this);
}

void BuildingModel::update(float)
{
    if (state != BuildingState::UnderConstruction)
        return;
    // The subtraction is done in double and then clamped, so it cannot overflow an int. A building
    // with 1 second left reaches 0 on this tick and becomes ready, which sends the controller a
    // second update with the new state.
    buildTime = clampToInt(buildTime - 1.0);
    getBuildingController()->constructionUpdate(*this);
    if (buildTime <= 0)
        readyForRevelation();
}

void BuildingModel::updateForInterval(std::int64_t seconds)
{
    if (state == BuildingState::UnderConstruction)
        buildTime = clampToInt(buildTime - static_cast<double>(seconds));
}

void BuildingModel::readyForRevelation()
{
    state = BuildingState::ReadyToReveal;
    getBuildingController()->constructionUpdate(*this);
}

void BuildingModel::constructionCompleted(bool loading)
{
    // The state and the zero time are set before the controller is told, so it sees a finished
    // building.
    state = BuildingState::Constructed;
    post(Event::BuildBuilding, this);
    buildTime = 0;
    getBuildingController()->constructionUpdate(*this);
    getBuildingController()->refreshIdleBusinesses();
    // Everything below is for a building finished in play. Loading a save must not post it or pay
    // its experience again.
    if (loading)
        return;
    if (!openGraphID.empty() && openGraphID != "build")
        FBManager::sharedManager().postBuildingConstruct(openGraphID);
    showExperienceReward();
}

// The experience reaches the player as the pieces are collected.
void BuildingModel::showExperienceReward() const
{
    if (const auto view = getView(); view && buildXp > 0)
        Reward::create(0, 0, buildXp)->showReward(view->getPosition() + view->middle(), 25);
}

} // namespace aror
