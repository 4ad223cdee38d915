/*
 * Turns the living city into one saved document and back. On creation it reads the stored
 * document; load then restores it into the managers, permits saving and runs the actions that
 * waited for this. Saves come from a timer, from leaving and from termination, and a stored one
 * carries a new revision. A load and a return from the background both work out the seconds away,
 * run the managers through them and show the coins gained meanwhile.
 */
#include "core/GameState.h"

#include "buildings/BuildingController.h"
#include "buildings/BuildingMasterController.h"
#include "buildings/ItemManager.h"
#include "characters/CharacterController.h"
#include "characters/ListActionManager.h"
#include "characters/WorkerFactory.h"
#include "core/Events.h"
#include "core/SaveBuilder.h"
#include "core/SaveFormat.h"
#include "core/SettingKeys.h"
#include "core/TouchDBHelper.h"
#include "core/User.h"
#include "core/Wallet.h"
#include "core/WorldLayer.h"
#include "map/Region.h"
#include "map/RegionManager.h"
#include "map/Transporter.h"
#include "missions/CharacterMissionManager.h"
#include "missions/ObjectivesManager.h"
#include "missions/StoryManager.h"
#include "missions/TutorialManager.h"
#include "platform/QVAnalytics.h"
#include "seasonal/ElfFactory.h"
#include "ui/HUD.h"
#include "ui/IdleEarningPopup.h"

namespace aror {
namespace {

constexpr double AutosaveInterval = 60;
// Below this level nothing is stored, so a player who quits at level 1 begins anew.
constexpr int FirstSavedLevel = 2;
constexpr int Hour = 60 * 60;

// Kept apart from the saved game, which can't be created before the document store is ready.
struct LoadWaiters {
    // Never goes back to false, so later callers run their action at once.
    bool loaded = false;
    std::vector<Callback> actions;
};

// Negative when the clock was set back. A stored time may be anything, so this is held to some decades.
int secondsSince(std::int64_t time)
{
    // Subtracts in doubles, as two 64-bit times that lie far apart could overflow. The clamp then
    // makes the result fit an int.
    return clampToInt(static_cast<double>(wallClock()) - static_cast<double>(time));
}

// Serves both a load and a return from the background. The span comes from secondsSince, so it can
// be negative.
void replayTimeAway(std::int64_t seconds)
{
    BuildingMasterController::sharedController().updateForInterval(seconds);
    ItemManager::sharedManager().updateForInterval(seconds);
    WorkerFactory::defaultFactory().updateForInterval(seconds);
    CharacterMissionManager::sharedManager().updateForInterval(seconds);
}

void showEarningsSince(int coinsBefore)
{
    // From 100 coins to 150 the popup shows 50. A balance that stayed level or fell shows nothing.
    const int gain = clampToInt(static_cast<double>(Wallet::sharedWallet().getCoins()) - coinsBefore);
    if (gain > 0)
        HUD::commonHUD().overlayNeedsDisplay(IdleEarningPopup::create(gain));
}

void reportSavedGame(const Value& state)
{
    // Read from the document that is about to be stored and not from the managers, so the
    // attributes agree with the save.
    const std::pair<const char*, Value> attributes[] = {
        {"state-version", state["stateVersion"]},
        {"state-level", state["user"]["level"]},
        {"state-xp", state["user"]["xp"]},
        {"state-missions-completed", state["missions"]["collected"].size()},
        {"state-currency-coins", state["wallet"]["coins"]},
        {"state-currency-gems", state["wallet"]["gems"]},
        {"state-currency-canes", state["wallet"]["candybars"]},
        {"state-currency-elixirs", state["wallet"]["potions"]},
        {"state-elfcount", state["elffactory"]["elfcount"]},
        {"state-elfcountIAP", state["elffactory"]["iapelvescount"]},
    };
    for (const auto& [name, value] : attributes)
        QV::QVAnalytics::sharedInstance().setAttribute(value.text(), name);
}

// Notes the installation's first save, and later whether the player is still around half a day and a day after it.
void reportInstallMarkers(int revision)
{
    QV::QVAnalytics& analytics = QV::QVAnalytics::sharedInstance();
    // The word "null" stands for a first save not yet noted, and must not be parsed as a time.
    const std::string firstSave = settings().getText(Setting::FirstTimestamp, "null");
    if (firstSave != "null") {
        const int elapsed = secondsSince(toInt64(firstSave));
        // The two tests are independent: after 13 hours only the first marker is set, after 30
        // hours both.
        if (elapsed > 12 * Hour)
            analytics.setAttribute("true", "marker-returnedAfter12Hours");
        if (elapsed > 24 * Hour)
            analytics.setAttribute("true", "marker-returnedAfter24Hours");
    } else if (revision <= 1) {
        // Reached only up to revision 1. A game that has more saves but no noted time gets none,
        // as its first save lies in the past.
        const std::string now = std::to_string(wallClock());
        settings().setText(Setting::FirstTimestamp, now);
        analytics.setAttribute(now, "state-firsttimestamp");
        settings().flush();
    }
}

} // namespace

GameState& GameState::sharedState()
{
    return singleton<GameState>();
}

void GameState::whenLoaded(Callback action)
{
    // Touches only the waiters and not sharedState(), which would create the saved game too early.
    auto& waiters = singleton<LoadWaiters>();
    if (waiters.loaded)
        action();
    else
        waiters.actions.push_back(std::move(action));
}

void GameState::init()
{
    observe(Event::AppDidBecomeActive, &GameState::appDidBecomeActive);
    observe(Event::AppWillResignActive, &GameState::appWillResignActive);
    // Not sooner: the rewards that still lie on the street pay out as the app resigns.
    observe(Event::AppDidResignActive, &GameState::appDidResignActive);
    observe(Event::AppWillTerminate, &GameState::save);

    state = TouchDBHelper::sharedHelper().getState();
    TouchDBHelper::sharedHelper().printState();
    if (!isReadableSaveDocument(state)) {
        logError("The saved game is incomplete, so a new game begins");
        state = {};
    }
    // A document that was dropped or has no revision starts at 0, and a negative number is lifted
    // to 0.
    revision = std::max(0, state["savegamerev"].toInt());
    // The timer may fire before load has run; save turns it away until then.
    scheduleAutosave();
}

void GameState::scheduleAutosave()
{
    schedule(&GameState::save, AutosaveInterval);
    setTimersPaused(false);
}

bool GameState::hasDeprecatedState() const
{
    // Saved at least once, yet without the version entry.
    return revision >= 1 && !state.has("stateVersion");
}

void GameState::save()
{
    // A half-restored city must never replace the whole one.
    if (!stateLoaded || User::defaultUser().getLevel() < FirstSavedLevel)
        return;
    logDebug("GameState: Saving game");
    // During the tutorial neither the revision nor the document changes, but the install markers
    // below are still reported.
    if (!TutorialManager::defaultManager().tutorialActive()) {
        // Adding 1.0 makes the sum a double, so at the largest int the revision stays put instead
        // of overflowing.
        revision = clampToInt(revision + 1.0);
        state = buildSavedGame(revision);
        reportSavedGame(state);
        logDebug("---------------- saving");
        TouchDBHelper::sharedHelper().saveState(state);
    }
    reportInstallMarkers(revision);
}

void GameState::reset()
{
    // Empties the document only; the managers keep what they hold in memory.
    state = Value::dictionary();
    revision = clampToInt(revision + 1.0);
    TouchDBHelper::sharedHelper().saveState(state);
}

void GameState::load()
{
    // A new game has nothing to restore, but still has to permit saving and release the waiters.
    if (isCurrentSave(state))
        restore();
    // Set before the waiters run, so that a save made by one of them is not turned away.
    stateLoaded = true;

    auto& waiters = singleton<LoadWaiters>();
    waiters.loaded = true;
    // Takes the list out before running it, so a second load can't run the same actions again. An
    // action that calls whenLoaded meanwhile is run at once, as the flag is already set.
    for (const Callback& action : std::exchange(waiters.actions, {}))
        action();
}

void GameState::restore()
{
    logDebug("GameState: Loading game");
    TouchDBHelper::sharedHelper().printState();
    const int away = secondsSince(state["timestamp"].toInt64());

    if (state.has("user"))
        User::defaultUser().load(state["user"]);
    ObjectivesManager::sharedManager().load(state["objectives"]);
    ObjectivesManager::sharedManager().updateForInterval(away);
    ListActionManager::sharedManager().load(state["characterActions"]);
    Wallet::sharedWallet().load(state["wallet"]);
    // Taken right after the wallet is loaded, so that coins from the regions' actions and from the
    // replay both count as earned while away.
    const int coinsBefore = Wallet::sharedWallet().getCoins();

    for (const auto& [key, entry] : state["regions"].members())
        restoreRegion(key, entry, away);
    // The player's level brought the snow before there was a roof for it.
    WorldLayer::sharedWorldLayer().showSnowOnBuildings();
    WorkerFactory::defaultFactory().load(state["workerfactory"]);
    ElfFactory::defaultFactory().loadBoughtElves(state["elffactory"]);
    CharacterMissionManager::sharedManager().load(state["missions"]);

    logDebug("Difference: {}", away);
    // Only now, as the replay works on the buildings, workers and missions restored above.
    replayTimeAway(away);
    showEarningsSince(coinsBefore);
    StoryManager::sharedManager().load(state["stories"]);
}

void GameState::restoreRegion(const std::string& key, const Value& entry, std::int64_t secondsAway)
{
    Region* region = RegionManager::sharedManager().getRegion(key);
    if (!region) {
        // Skips this region alone; the others are still restored.
        logWarning("The saved game has an unknown region {}", key);
        return;
    }
    for (const Value& building : entry["buildings"].elements())
        region->getBuildingController()->loadBuildingFromDict(building);
    for (const Value& worker : entry["characters"].elements())
        region->getCharacterController()->loadCharacterFromDict(worker);
    // List actions are given the time away here, one by one, while the managers get it later from
    // replayTimeAway.
    for (const Value& action : entry["listactions"].elements())
        ListActionManager::sharedManager().loadAction(action, secondsAway, region);
}

void GameState::appWillResignActive()
{
    // Before the load no time is noted, so a return then has nothing to replay.
    if (stateLoaded)
        resignTime = wallClock();
}

// The last pieces may have brought a level, whose screen has yet to pay.
void GameState::appDidResignActive()
{
    if (stateLoaded)
        HUD::commonHUD().payOutstandingRewards();
    // Follows the payout, so that the stored wallet includes it.
    save();
}

void GameState::appDidBecomeActive()
{
    // Takes the time and clears it, so a second event without another departure doesn't replay the
    // same absence.
    const std::optional<std::int64_t> leftAt = std::exchange(resignTime, std::nullopt);
    if (!leftAt)
        return;
    const int away = secondsSince(*leftAt);
    logDebug("GameState: newTimeStamp is {}", wallClock());
    logDebug("GameState: lastTimeStamp is {}", *leftAt);
    logDebug("GameState: timeDiff is {}", away);

    const int coinsBefore = Wallet::sharedWallet().getCoins();
    // A copy, as whatever ends here may save.
    const Value regions = isCurrentSave(state) ? state["regions"] : Value();
    replayTimeAway(away);
    // These actions come from the last document built or read, not from the manager's own list.
    for (const auto& [key, region] : regions.members())
        for (const Value& action : region["listactions"].elements())
            ListActionManager::sharedManager().updateAction(action, away);

    // Only the popup depends on these conditions; the coins themselves are kept either way.
    const Region* region = WorldLayer::sharedWorldLayer().getCurrentRegion();
    if (region && region->getTransporter()->isIdle() && !TutorialManager::defaultManager().tutorialActive())
        showEarningsSince(coinsBefore);
    logDebug("GameState: Time between sessions: {}", away);
}

} // namespace aror
