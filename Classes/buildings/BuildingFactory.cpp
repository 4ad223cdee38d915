/*
 * Turns building records into standing buildings and answers which buildings a region can still
 * offer. init must run first, because it fills the two tables that the queries read: the records
 * by id, and the offers by region and then by id. Both createBuilding and
 * loadBuildingForController end in build, which refuses an id that already stands, picks the
 * classes by the record's type, and hands the finished model and view to the region's controller.
 * Experience and rent come from the offer, not from the record.
 */
#include "buildings/BuildingFactory.h"

#include "buildings/BuildingController.h"
#include "buildings/BuildingMasterController.h"
#include "buildings/BusinessModel.h"
#include "buildings/BusinessView.h"
#include "buildings/ResidenceModel.h"
#include "buildings/ResidenceView.h"
#include "core/TouchDBHelper.h"
#include "map/Region.h"
#include "seasonal/ChristmasTree.h"
#include "seasonal/ChristmasTreeModel.h"

namespace aror {

namespace {

constexpr std::string_view ChristmasType = "Christmas";

// Compares level first and price second: level 2 at 300 comes before level 3 at 50. The sort is
// stable, so entries equal in both keep the order in which they were collected.
void sortByLevelAndPrice(std::vector<Value>& entries)
{
    std::ranges::stable_sort(entries, {}, [](const Value& entry) {
        return std::pair{entry["level"].toInt(), entry["price"].toInt()};
    });
}

} // namespace

BuildingFactory& BuildingFactory::defaultFactory()
{
    return singleton<BuildingFactory>();
}

void BuildingFactory::init()
{
    TouchDBHelper& documents = TouchDBHelper::sharedHelper();
    buildingsInfo = documents.getDictionaryForKey("buildings")["data"];
    for (const auto& [id, entry] : documents.getDictionaryForKey("buildingsequences")["data"].members()) {
        const std::string& region = entry["region_name"].text();
        // The region's inner dictionary must exist before the entry is stored, since the result of
        // find is used unchecked below. An entry with region "north" and name "mill" ends up under
        // "north", then "mill"; its own key in the document is not used.
        if (!buildingSequences.contains(region))
            buildingSequences.set(region, {});
        buildingSequences.find(region)->set(entry["name"].text(), entry);
    }
}

std::vector<Value> BuildingFactory::allSequenceEntries() const
{
    std::vector<Value> all;
    for (const auto& [region, entries] : buildingSequences)
        for (const auto& [id, entry] : entries)
            all.push_back(entry);
    return all;
}

Value BuildingFactory::getBuildingSequenceInfo(const std::string& id) const
{
    for (const auto& [region, entries] : buildingSequences)
        if (const Value* entry = entries.find(id))
            return *entry;
    return {};
}

std::vector<Value> BuildingFactory::getValidBuildingsForCategories(const std::vector<std::string>& types) const
{
    // Taken once for the whole search and covering every region, so a building that stands
    // anywhere in the city is left out.
    const auto existing = BuildingMasterController::sharedController().getAllExistingBuildings();
    std::vector<Value> valid;
    for (const Value& entry : allSequenceEntries()) {
        const std::string& id = entry["name"].text();
        // The type comes from the building's record, not from the offer. An entry is added once
        // for each match, so a type listed twice in types would list its buildings twice.
        for (const std::string& type : types)
            if (getBuildingInfo(id)["type"].text() == type && !existing.contains(id))
                valid.push_back(entry);
    }
    sortByLevelAndPrice(valid);
    return valid;
}

std::vector<Value> BuildingFactory::getBuildingsForController(const BuildingController* controller) const
{
    std::vector<Value> unbuilt;
    // Looks only at the offers of the controller's own region and compares them with that
    // controller's own models.
    for (const auto& [id, entry] : buildingSequences.get(controller->getRegion()->getKey()))
        if (!controller->getModels().contains(id))
            unbuilt.push_back(entry);
    sortByLevelAndPrice(unbuilt);
    return unbuilt;
}

std::vector<std::string> BuildingFactory::getAllPossibleBusinessesForRegion(const std::string& regionKey) const
{
    auto ids = buildingSequences.get(regionKey).keys();
    // Residences and the Christmas tree drop out here, because their types name no shop. Buildings
    // that already stand stay in the list.
    std::erase_if(ids, [this](const std::string& id) { return !shopTypeNamed(getBuildingInfo(id)["type"].text()); });
    return ids;
}

std::vector<std::string> BuildingFactory::getBuildingsForLevel(int level) const
{
    std::vector<std::string> ids;
    for (const Value& entry : allSequenceEntries())
        if (entry["level"].toInt() == level && entry["type"].text() != ChristmasType)
            ids.push_back(entry["name"].text());
    return ids;
}

Ref<Sprite> BuildingFactory::getNodeForBuilding(const std::string& id) const
{
    const Value& image = getBuildingInfo(id)["image"];
    if (!image)
        logWarning("BuildingFactory: no picture for the building \"{}\"", id);
    // A record without a picture still yields a sprite, one with an empty frame, so callers can
    // place the result without a check.
    return image ? Sprite::create(image.text()) : Sprite::create(SpriteFrame{});
}

void BuildingFactory::createBuilding(BuildingController* controller, const Value& entry, const std::string& id)
{
    if (controller)
        build(*controller, entry, id, false);
}

void BuildingFactory::loadBuildingForController(BuildingController* controller, const std::string& id)
{
    if (controller)
        build(*controller, getBuildingInfo(id), id, true);
}

void BuildingFactory::build(BuildingController& controller, const Value& entry, const std::string& id, bool loading)
{
    // Checks all regions, not just this controller's, because buildings are looked up across the
    // city by id alone.
    if (BuildingMasterController::sharedController().controllerForBuildingKey(id)) {
        logWarning("BuildingFactory: the building \"{}\" stands already", id);
        return;
    }
    const Value offer = getBuildingSequenceInfo(id);
    const auto place = [&](const Ref<BuildingView>& view, const Ref<BuildingModel>& model) {
        // The experience is set before the controller gets the model, so it is in place whenever
        // the construction completes.
        model->setBuildXp(offer["xp"].toInt());
        controller.buildingConstructed(id, model, view);
    };

    const std::string& type = entry["type"].text();
    if (isNameOfType(type, BusinessType::Residence)) {
        const auto house = ResidenceModel::create(entry, id);
        house->setRent(offer["rent"].toInt(), offer["rentTime"].toInt());
        place(ResidenceView::create(entry, id), house);
    } else if (shopTypeNamed(type)) {
        place(BusinessView::create(entry, id), BusinessModel::create(entry, id));
    } else if (type == ChristmasType) {
        const auto tree = ChristmasTreeModel::create(entry, id);
        place(ChristmasTree::create(entry, id), tree);
        // The tree skips the construction period and is completed at once. This has to follow
        // place, which hands model and view to the controller. It is also the one branch that uses
        // loading, so that a tree from a saved game is not treated as newly built.
        tree->constructionCompleted(loading);
    }
}

} // namespace aror
