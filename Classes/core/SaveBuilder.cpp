/*
 * Takes a snapshot of the running game as one tree of values, ready to be stored. buildSavedGame
 * assembles the tree from one section for each part of the game, and the sections read the shared
 * managers and build their entries from the inside out: regions hold buildings, which hold items
 * or workers. Things with a key of their own mostly become dictionary members under that key,
 * while finished missions and objectives shrink to a list of keys. The key names and the numeric
 * values of the state enums are part of the stored format, so changing either affects games that
 * are already saved.
 */
#include "core/SaveBuilder.h"

#include "buildings/BuildingController.h"
#include "buildings/BusinessModel.h"
#include "buildings/ItemManager.h"
#include "buildings/ResidenceModel.h"
#include "buildings/StockableItem.h"
#include "characters/CharacterController.h"
#include "characters/ListActionManager.h"
#include "characters/WorkerFactory.h"
#include "core/User.h"
#include "core/Wallet.h"
#include "map/Region.h"
#include "map/RegionManager.h"
#include "missions/CharacterMission.h"
#include "missions/CharacterMissionManager.h"
#include "missions/ElectionsMission.h"
#include "missions/Objective.h"
#include "missions/ObjectivesManager.h"
#include "missions/Story.h"
#include "missions/StoryManager.h"
#include "platform/PlatformBridge.h"
#include "seasonal/ChristmasTreeDecoration.h"
#include "seasonal/ChristmasTreeModel.h"
#include "seasonal/ChristmasTreeReward.h"
#include "seasonal/ElfFactory.h"

namespace aror {
namespace {

// A story in this state has no progress to write.
constexpr int StoryOver = 2;

// Takes any container with begin() and end(), whether it belongs to a model or is a temporary list
// of keys.
Value listOf(const auto& elements)
{
    return Value::array({elements.begin(), elements.end()});
}

void setUnlessEmpty(Value& entry, const char* key, const Value& value)
{
    // A text counts as empty by its characters, anything else by its number of elements. An empty
    // value leaves the key out altogether, so a reader has to cope with its absence.
    if (value.isText() ? !value.text().empty() : value.size() > 0)
        entry.set(key, value);
}

// Buildings

Value itemEntry(const std::string& id, const StockableItem& item)
{
    // The time is what remains, not what has passed: an item with 90 seconds of stocking left is
    // stored with 90. In states other than stocking and selling it is 0.
    int secondsLeft = 0;
    if (item.getState() == ItemState::Stocking)
        secondsLeft = item.getTimeTillStocked();
    else if (item.getState() == ItemState::Selling)
        secondsLeft = item.getTimeTillSold();
    return Value::dictionary({{"id", id}, {"state", static_cast<int>(item.getState())}, {"statetime", secondsLeft}});
}

void addBusiness(Value& entry, const BusinessModel& business)
{
    Value items = Value::array();
    for (const std::string& id : business.getItems())
        if (const auto item = ItemManager::sharedManager().itemForKey(id))
            items.append(itemEntry(id, *item));
    entry.set("workers", listOf(business.getWorkers()));
    entry.set("items", items);
}

void addTree(Value& entry, const ChristmasTreeModel& tree)
{
    // Decorations and rewards are stored under their keys, not by position, so their order in the
    // model doesn't matter.
    Value decorations = Value::dictionary();
    for (const auto& decoration : tree.getDecorations())
        decorations.set(decoration->getKey(), Value::dictionary({{"bought", Value::flag(decoration->getBought())}}));
    Value rewards = Value::dictionary();
    for (const auto& reward : tree.getRewards())
        rewards.set(reward->getKey(), Value::dictionary({{"active", Value::flag(reward->getActivated())},
                                                         {"activeDuration", reward->getActiveDuration()}}));
    entry.set("decorations", decorations);
    entry.set("rewards", rewards);
    entry.set("elixirTimer", tree.getElixirCollectionTimer());
}

Value buildingEntry(const BuildingModel& building)
{
    // These three fields are common to all buildings. The casts below add what a residence, a
    // business or a Christmas tree needs besides; a building of another kind is stored with these
    // alone.
    Value entry = Value::dictionary({
        {"id", building.getModelKey()},
        {"state", static_cast<int>(building.getState())},
        {"statetime", building.getBuildTime()},
    });
    if (const auto* residence = dynamic_cast<const ResidenceModel*>(&building)) {
        entry.set("workers", listOf(residence->getWorkers()));
        entry.set("rentTime", residence->getRentTimer());
    } else if (const auto* business = dynamic_cast<const BusinessModel*>(&building)) {
        addBusiness(entry, *business);
    } else if (const auto* tree = dynamic_cast<const ChristmasTreeModel*>(&building)) {
        addTree(entry, *tree);
    }
    return entry;
}

Value regionEntry(const Region& region)
{
    Value buildings = Value::array();
    for (const auto& [key, model] : region.getBuildingController()->getModels())
        if (const auto building = as<BuildingModel>(model))
            buildings.append(buildingEntry(*building));
    return Value::dictionary({
        {"buildings", buildings},
        {"characters", region.getCharacterController()->savedCharacters()},
        {"listactions", region.getCharacterController()->savedListActions()},
    });
}

Value regionsSection()
{
    Value regions = Value::dictionary();
    // The region's key becomes the member name, which is the only place where the entry says which
    // region it belongs to.
    for (const auto& [key, region] : RegionManager::sharedManager().getRegions())
        regions.set(key, regionEntry(*region));
    return regions;
}

// Missions, objectives and stories

Value goalEntry(const MissionGoal& goal)
{
    Value entry = Value::dictionary({
        {"state", static_cast<int>(goal.getState())},
        {"progress", goal.getProgress()},
        {"time", static_cast<double>(goal.getCurrentTime())},
    });
    setUnlessEmpty(entry, "data", goal.getProgressData());
    // This kind of goal keeps an elapsed time besides the current time that all goals have, and
    // both are stored.
    if (const auto* elections = dynamic_cast<const ElectionsMission*>(&goal))
        entry.set("elapsed-time", static_cast<double>(elections->getElapsedTime()));
    return entry;
}

Value missionEntry(const CharacterMission& mission)
{
    Value goals = Value::dictionary();
    // Goals are stored under their keys inside the mission, so two goals of one mission with the
    // same key would overwrite each other.
    for (const auto& goal : mission.getGoals())
        goals.set(goal->getKey(), goalEntry(*goal));
    return Value::dictionary({{"state", static_cast<int>(mission.getState())}, {"goals", goals}});
}

Value missionsSection()
{
    const CharacterMissionManager& manager = CharacterMissionManager::sharedManager();
    // Only missions in the current pool are stored with state and goals. Of a collected one just
    // the key remains, enough to know that it was done.
    Value current = Value::dictionary();
    for (const auto& mission : manager.getCurrentMissionsPool())
        current.set(mission->getKey(), missionEntry(*mission));
    return Value::dictionary({
        {"missionsLevel", manager.getMissionsLevel()},
        {"collected", listOf(manager.getCollectedMissions().keys())},
        {"current", current},
    });
}

Value objectiveEntry(const Objective& objective)
{
    // The time goes through clampToInt here, whereas a mission goal stores its time as a double.
    Value entry = Value::dictionary({
        {"completed", Value::flag(objective.getIsCompleted())},
        {"tracking", Value::flag(objective.getIsTracking())},
        {"storybased", Value::flag(objective.getStoryBased())},
        {"progress", objective.getProgress()},
        {"time", clampToInt(objective.getCurrentTime())},
    });
    setUnlessEmpty(entry, "data", objective.getProgressData());
    return entry;
}

Value objectivesSection()
{
    // Story objectives are listed by themselves, apart from the "storybased" flag that each
    // current objective carries in its own entry.
    const ObjectivesManager& manager = ObjectivesManager::sharedManager();
    Value current = Value::dictionary();
    for (const auto& objective : manager.getCurrentObjectives())
        current.set(objective->getKey(), objectiveEntry(*objective));
    return Value::dictionary({
        {"collected", listOf(manager.getCollectedObjectives())},
        {"storybased", listOf(manager.getStoryObjectives())},
        {"current", current},
    });
}

Value storyEntry(const Story& story)
{
    const int state = static_cast<int>(story.getState());
    Value entry = Value::dictionary({{"state", state}});
    // A finished story is stored as {"state": 2} and nothing more. The entry itself is kept, so
    // the story still appears among the stored ones.
    if (state == StoryOver)
        return entry;
    entry.set("currentscene", story.getCurrentScene());
    entry.set("initialdelay", static_cast<double>(story.getInitialDelay()));
    entry.set("totalduration", static_cast<double>(story.getTotalDuration()));
    // These three are often not set together, so each is stored only when it has a text; an absent
    // key stands for an empty one.
    setUnlessEmpty(entry, "currentcharacter", story.getCurrentCharacter());
    setUnlessEmpty(entry, "currentdialogue", story.getCurrentDialogue());
    setUnlessEmpty(entry, "currentobjective", story.getCurrentObjective());
    return entry;
}

Value storiesSection()
{
    Value stories = Value::dictionary();
    for (const auto& [key, story] : StoryManager::sharedManager().getActiveStories())
        stories.set(key, storyEntry(*story));
    return stories;
}

// The rest

Value walletSection()
{
    const Wallet& wallet = Wallet::sharedWallet();
    return Value::dictionary({
        {"coins", wallet.getCoins()},
        {"gems", wallet.getGems()},
        {"candybars", wallet.getCandyBars()},
        {"potions", wallet.getPotions()},
    });
}

Value workerFactorySection()
{
    const WorkerFactory& factory = WorkerFactory::defaultFactory();
    // The flag is written with Value::bit, not with Value::flag as for objectives. Check the code
    // that restores it before exchanging one for the other.
    return Value::dictionary({
        {"timetillspawn", clampToInt(factory.getTimeTillNextSpawn())},
        {"nextworkerid", factory.getNextWorkerID()},
        {"firstworker", Value::bit(factory.getFirstWorker())},
    });
}

Value elfFactorySection()
{
    const ElfFactory& factory = ElfFactory::defaultFactory();
    return Value::dictionary({
        {"elfcount", factory.getElfCount()},
        {"totalelvesspawned", factory.getTotalElvesSpawned()},
        {"iapelvescount", factory.getIAPElvesCount()},
    });
}

} // namespace

// Only reads the game and stores nothing itself. The revision is written as given, so raising it
// is up to the caller.
Value buildSavedGame(int revision)
{
    const User& user = User::defaultUser();
    const std::string version = getBuildVersion();
    // Just the keys of the unlocked actions are kept, not what they map to.
    const Value unlockedActions = listOf(ListActionManager::sharedManager().getUnlockedActions().keys());
    // All sections are built in this one expression, from the managers as they are at this moment.
    // The timestamp is the wall clock, which goes on while the game isn't running, so the time
    // away can be worked out from it at the next start.
    return Value::dictionary({
        {"savegamerev", revision},
        // A game without a version would pass for an outdated one.
        {"stateVersion", version.empty() ? "unknown" : version},
        {"timestamp", wallClock()},
        {"user", Value::dictionary({{"level", user.getLevel()}, {"xp", user.getExperience()}})},
        {"regions", regionsSection()},
        {"objectives", objectivesSection()},
        {"missions", missionsSection()},
        {"characterActions", Value::dictionary({{"unlocked", unlockedActions}})},
        {"stories", storiesSection()},
        {"wallet", walletSection()},
        {"workerfactory", workerFactorySection()},
        {"elffactory", elfFactorySection()},
    });
}

} // namespace aror
