/*
 * Shows the townsfolk's popups: owners, workers, missions, objectives and elections. Small lookup
 * functions fetch workers and goals from the shared controllers, and others use them to bring the
 * game into the wanted state before making a popup. The entries run one after another in the same
 * game, so a hire or a flag set for one picture is there for the later ones too. One entry also
 * has a script that taps in the popup once it has opened.
 */
#include "Gallery.h"
#include "buildings/ItemManager.h"
#include "characters/CharacterMasterController.h"
#include "characters/ListActionManager.h"
#include "characters/WorkerModel.h"
#include "core/RecordIds.h"
#include "missions/CharacterMissionManager.h"
#include "missions/ElectionsMission.h"
#include "missions/ObjectivesManager.h"
#include "panels/PanelParts.h"
#include "panels/Staffing.h"
#include "panels/characters/CharacterInfoPopup.h"
#include "panels/characters/CharacterMissionPopup.h"
#include "panels/characters/DreamJobRewardPopup.h"
#include "panels/characters/ElectionsPopup.h"
#include "panels/characters/HireMePopup.h"
#include "panels/characters/ListActionsPopup.h"
#include "panels/characters/ObjectiveRewardPopup.h"
#include "panels/characters/ObjectivesPopup.h"
#include "panels/characters/OwnerPopup.h"
#include "panels/characters/SingleMissionPopup.h"
#include "panels/characters/WorkerInfoPopup.h"
#include "panels/characters/WorkerRentAlert.h"
#include "panels/characters/WorkersMasterList.h"

namespace aror {
namespace {

using Popup = Ref<UIOverlay>;

constexpr const char* Mabel = RecordId::FirstTutorialOwner;
constexpr const char* Fern = RecordId::SecondTutorialOwner;
constexpr const char* Bakery = RecordId::FirstBusiness;

Ref<WorkerModel> worker(const std::string& key)
{
    return CharacterMasterController::sharedController().getWorkerForKey(key);
}

// Callers use the result at once, so the key has to name a goal that the manager holds as active
// at that moment.
Ref<MissionGoal> goal(std::string_view key)
{
    return CharacterMissionManager::sharedManager().activeMissionGoalForKey(key);
}

Popup elections()
{
    return ElectionsPopup::create(as<ElectionsMission>(goal(RecordId::ElectionsGoal)));
}

Popup firstHire()
{
    worker("bruno")->setIsFirstWorker(true);
    return WorkersMasterList::create(Bakery);
}

Popup storyActions()
{
    ListActionManager::sharedManager().actionForKey("aror-toast")->setTriggered(true);
    return ListActionsPopup::create(RecordId::Protagonist);
}

// The name doubles as the uuid, so two records made with one name can't be told apart by it.
Value objective(const char* name, const char* type, int count, int duration)
{
    return Value::dictionary({{"uuid", name},
                              {"name", name},
                              {"description", "Show the town what a planner can do before the sun goes down."},
                              {"otype", type},
                              {"count", count},
                              {"duration", duration},
                              {"reward_coins", 100},
                              {"reward_gems", 2},
                              {"reward_xp", 10},
                              {"rewardCharacter", Mabel}});
}

Popup objectives()
{
    auto& manager = ObjectivesManager::sharedManager();
    // The defaults are replaced before fillObjectives is called, and at least one objective must
    // be current by the time front() is used. Only that one is given progress; the others are left
    // as they were filled in.
    manager.getDefaultObjectives() = {objective("Help Wanted", "hire-worker", 3, 0),
                                      objective("In a Hurry", "earn-coins", 5, 90),
                                      objective("Thrift", "earn-coins", 1, 0)};
    manager.fillObjectives();
    manager.getCurrentObjectives().front()->updateProgress();
    return ObjectivesPopup::create();
}

// One goal is met, and a job and a sale are under way.
Popup busyMission()
{
    Staffing::hire("bruno", "honey");
    const auto honey = ItemManager::sharedManager().itemForKey("honey-jar");
    // Stocking is started and ended at once so that the item can go on sale. No time is passed
    // after that, which leaves the sale running when the popup is made.
    honey->startStocking();
    honey->finishedStocking();
    honey->startSelling();
    goal("m18-bea-waggle")->start();
    return SingleMissionPopup::create("bea");
}

// The workers' list stands in the table twice: early on, and again after busyMission has hired
// bruno. The hire-me, move-in and tip entries use bruno as well and come before that hire. The
// elections popup is opened a second time so that its script can press Finish after the plain
// picture has been taken.
const Hall hall(
    "characters", "townsfolk.json",
    {
        {"owner", [] { return OwnerPopup::create(Fern); }},
        {"mission", [] { return SingleMissionPopup::create(Fern); }},
        {"mission-completed", [] { return CharacterMissionPopup::create(Fern); }},
        {"character-info", [] { return CharacterInfoPopup::create(Mabel); }},
        {"actions", storyActions},
        {"workers", [] { return WorkersMasterList::create(); }},
        {"first-hire", firstHire},
        {"hire-me", [] { return HireMePopup::create("bruno"); }},
        {"worker-info", [] { return WorkerInfoPopup::create(worker("otis")); }},
        {"move-in", [] { return WorkerRentAlert::create(worker("bruno"), findBuilding(RecordId::FirstResidence)); }},
        {"tip", [] { return WorkerRentAlert::create(worker("bruno"), findBuilding(Bakery)); }},
        {"dream-job", [] { return DreamJobRewardPopup::create("ida", Bakery); }},
        {"objectives", objectives},
        {"objective-reward",
         [] { return ObjectiveRewardPopup::create(Objective::create(objective("Thrift", "earn-coins", 1, 0))); }},
        {"mission-under-way", busyMission},
        {"workers-all-employed", [] { return WorkersMasterList::create(); }},
        {"elections", elections},
        {"elections-finish", elections, R"(tap "Finish")"},
    });

} // namespace
} // namespace aror
