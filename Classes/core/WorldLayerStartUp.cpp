/*
 * Takes the world layer from its first loading screen to a running game. init puts up that screen
 * and starts the database and the backend; the screen's callback later enters loadingFinished,
 * which prepares shaders and sounds, makes the regions and calls begin. sync sends the layer down
 * the same path again, so the steps meant for the first pass are guarded by firstLoad, which begin
 * clears. A new game gets its missions and onboarding after begin has run.
 */
#include "core/WorldLayer.h"

#include "core/Analytics.h"
#include "core/GameState.h"
#include "core/LoadingScreen.h"
#include "core/SettingKeys.h"
#include "core/Shaders.h"
#include "core/TouchDBHelper.h"
#include "core/TouchPriorities.h"
#include "core/TutorialScene.h"
#include "core/User.h"
#include "core/Wallet.h"
#include "map/Region.h"
#include "map/RegionManager.h"
#include "map/WorldBlockLayer.h"
#include "missions/CharacterMissionManager.h"
#include "missions/ObjectivesManager.h"
#include "missions/OnboardingManager.h"
#include "missions/StoryManager.h"
#include "missions/TutorialManager.h"
#include "platform/BackendServer.h"
#include "platform/IAPHelper.h"
#include "platform/QVAnalytics.h"
#include "ui/HUD.h"

// The layer's way from the loading screen to a running game.
namespace aror {
namespace {

constexpr int RegionOrder = 1;
constexpr int HudOrder = 100;
constexpr int LoadingScreenTag = 1;
constexpr const char* LoadingEvent = "Loading Screen Shown";

// Opens the loading event that loadingFinished ends. The flag is read before it is cleared, so the
// event still carries the value this launch began with.
void reportLaunch()
{
    // A setting that was never written counts as a first launch. Once false is stored below, later
    // launches skip the extra event.
    const bool firstTime = settings().getBool(Setting::FirstTime, true);
    logDebug("firstTime = {}", firstTime);
    const Value parameters = Value::dictionary({{"first run", Value::flag(firstTime)}});
    QV::QVAnalytics::sharedInstance().logEvent(LoadingEvent, parameters, true);
    if (firstTime) {
        logEvent("First Time Game Launched");
        settings().setBool(Setting::FirstTime, false);
    }
}

// Sets the starting values of a new game's analytics. setAttribute takes the value first and the
// attribute's name second, both as text, so swapped arguments would still compile.
void reportNewGame()
{
    QV::QVAnalytics& analytics = QV::QVAnalytics::sharedInstance();
    analytics.setAttribute("false", "marker-targetLevelCleared");
    analytics.setAttribute(std::to_string(User::defaultUser().getTargetLevel()), "data-targetLevel");
    analytics.setAttribute("false", "marker-hasPayed");
    analytics.setAttribute("false", "marker-returnedAfterInstallDay");
    analytics.setAttribute(std::to_string(Wallet::sharedWallet().getGems()), "data-startingGems");
    analytics.setAttribute(std::to_string(Wallet::sharedWallet().getCoins()), "data-startingCoins");
}

} // namespace

void WorldLayer::init()
{
    frameCache().addSheet("splash.plist");
    frameCache().addSheet("hud.plist");
    showLoadingScreen(true);
    reportLaunch();

    scrollingBlock = add(WorldBlockLayer::create());
    controlsBlock = add(WorldBlockLayer::create());
    listenForTouches(Priority::World);

    TouchDBHelper::sharedHelper().initialize();
    BackendServer::sharedBackend().initialize();
}

// By now begin has normally cleared firstLoad, so this second pass through loadingFinished makes
// no regions, schedules no second tick and starts no new game. It does go back to the first
// region.
void WorldLayer::sync()
{
    showLoadingScreen(false);
    TouchDBHelper::sharedHelper().replicate();
}

// A screen that has finished stays, unseen, to report later failures: one of them is enough.
void WorldLayer::showLoadingScreen(bool preload)
{
    removeChildByTag(LoadingScreenTag);
    const auto screen = add(LoadingScreen::create(preload), HudOrder);
    screen->setTag(LoadingScreenTag);
    screen->setTargetCallback(weakCall(this, &WorldLayer::loadingFinished));
}

// Runs at the end of each load, the first one and those begun by sync. The order matters: regions
// must exist before switchToRegion, and a region must be chosen before begin.
void WorldLayer::loadingFinished()
{
    setupShaders();
    preloadSoundEffects();
    logDebug("WorldLayer::-------- loadingFinished");
    QV::QVAnalytics::sharedInstance().endEvent(LoadingEvent);
    add(refTo(&HUD::commonHUD()), HudOrder);

    if (firstLoad) {
        // On the first load setupShaders runs again a tenth of a second later, and its request to
        // restore purchases goes with it.
        scheduleOnce(&WorldLayer::setupShaders, 0.1);
        // The order fixes the indexes: with all three made, City is 0, Forest 1 and Beach 2, so
        // switchToRegion(0) below opens the City. A region that could not be made is left out, and
        // those after it move down by one.
        for (const char* name : {"City", "Forest", "Beach"})
            addRegion(RegionManager::sharedManager().createRegionForName(name));
    }
    // Without a region there is nothing to switch to. Returning here leaves firstLoad true, as
    // begin is not reached, so a later load tries to make the regions again.
    if (regions.empty()) {
        logError("The game can't start: the \"regions\" document has no region");
        disableControls();
        return;
    }

    const GameState& state = GameState::sharedState();
    // This must be worked out before begin, which clears firstLoad and loads the saved state. A
    // rev of 0 means a new game; a rev of 1 or more means one only if the state is deprecated.
    const bool newGame = firstLoad && (state.getRev() < 1 || state.hasDeprecatedState());
    switchToRegion(0);
    begin();
    if (newGame)
        startNewGame();
}

// Does more than its name says: each call also asks the store to restore earlier purchases.
void WorldLayer::setupShaders()
{
    logDebug("------ Setting up shaders");
    Shaders::addToCache();
    logDebug("------ Shaders did setup");
    InAppPurchase::IAPHelper::sharedHelper().restoreTransactions();
}

// Loads the effects ahead of play, so that the first use of one need not wait for its file.
void WorldLayer::preloadSoundEffects()
{
    for (const char* effect : {"Build.caf",
                               "Cash.caf",
                               "Click.caf",
                               "Coin.caf",
                               "Error.caf",
                               "Reveal.caf",
                               "TaxiHorn.caf",
                               "TaxiLoop2.caf",
                               "MissionComplete.caf",
                               "ZazeIntro.caf",
                               "LevelUp.caf",
                               "hammering-4.caf",
                               "TaxiDriveBy.caf",
                               "ticker-intro.caf",
                               "MissionDescription.caf",
                               "ResidentMoveIn.caf",
                               "ShopBuildBuilding.caf",
                               "ShopBuildingSelect.caf",
                               "ShopCoinsGemsSpent.caf",
                               "XPImproved.caf",
                               "gem.caf"})
        audio().preloadEffect(effect);
}

// Null is dropped here, so the list can be walked without checks. A region starts hidden until one
// is chosen, and the list's plain pointer does not keep it alive.
void WorldLayer::addRegion(Region* region)
{
    if (!region)
        return;
    add(refTo(region), RegionOrder)->setVisible(false);
    regions.push_back(region);
}

// Called at the end of every load. The world is set up before the HUD is filled, and the wallet
// label is refreshed each time because a sync may have changed the amounts.
void WorldLayer::begin()
{
    if (firstLoad)
        setupWorld();
    HUD::commonHUD().loadproducts();
    HUD::commonHUD().refreshWalletLabel();
    // These steps belong to the first pass alone: scheduling and loading the state again after a
    // sync would repeat work on a game that is already running.
    if (firstLoad) {
        schedule(&WorldLayer::tick, 1);
        GameState::sharedState().load();
        firstLoad = false;
        // Asking for these two starts them.
        CharacterMissionManager::sharedManager();
    }
    StoryManager::sharedManager();
    Analytics::getInstance().maybestart();
}

// Needs begin to have run, since that loads the state and first asks for the mission manager. The
// report comes last and reads the level, gems and coins as they then stand.
void WorldLayer::startNewGame()
{
    CharacterMissionManager::sharedManager().fillLevelMissions();
    OnboardingManager::sharedManager().start();
    reportNewGame();
}

// The tutorial is loaded and its scene staged before the jump to step 1, so that the step finds
// both in place. Saving comes last and so takes in what these calls have changed in the state.
void WorldLayer::beginWithTutorial()
{
    begin();
    TutorialManager::defaultManager().load();
    stageTutorialScene();
    ObjectivesManager::sharedManager().fillObjectives(false);
    TutorialManager::defaultManager().jumpToStep(1);
    HUD::commonHUD().beingTutorial();
    GameState::sharedState().save();
    logDebug("No save game found");
}

} // namespace aror
