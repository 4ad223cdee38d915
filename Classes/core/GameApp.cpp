/*
 * Starts the game and carries it through its trips to the background. Launch sets up screen and
 * sound, runs the city's scene and covers it if there is no network. Leaving posts the resign
 * events before it schedules local notifications, and returning cancels those before the time away
 * is replayed. Two flags decide whether the backend hears of a fresh start or a return. The
 * version check needs the "gameconfig" document, so it waits for the first GameConfig event and is
 * repeated on later returns.
 */
#include "core/GameApp.h"

#include "buildings/BuildingMasterController.h"
#include "buildings/ItemManager.h"
#include "core/AppBlockLayer.h"
#include "core/Events.h"
#include "core/GameState.h"
#include "core/SettingKeys.h"
#include "core/SoundManager.h"
#include "core/TouchDBHelper.h"
#include "core/User.h"
#include "core/WorldLayer.h"
#include "missions/CharacterMissionManager.h"
#include "platform/BackendServer.h"
#include "platform/FBManager.h"
#include "platform/LocalNotificationManager.h"
#include "platform/PlatformBridge.h"
#include "platform/QVAnalytics.h"
#include "ui/HUD.h"

namespace aror {
namespace {

constexpr float WidestLowResolution = 512;
// Goes into the log line alone; the director is given just the height.
constexpr float NominalWidth = 568;
// Two days in seconds, 172800. It is both the first wait and the step that rateLater adds.
constexpr std::int64_t RatingDelay = 2 * 24 * 60 * 60;

void setUpScreen()
{
    const Size frame = director().getFrameSize();
    // A frame 512 wide still gets scale 1 and the SD folder, one of 513 gets scale 2 and HD. Scale
    // and folder must change together, or the art is drawn at the wrong size.
    const bool highResolution = frame.width > WidestLowResolution;
    director().setContentScale(highResolution ? 2 : 1);
    assets().setSearchFolder(highResolution ? "HD" : "SD");

    // The squarer the screen, the more sky. The floor keeps a mere strip of a window from having no height at all.
    const float height = std::max(100.f, 500 - 100 * (frame.width / frame.height));
    // A frame of 1136 x 640 has the ratio 1.775 and gives a height of 322.5; one of 1024 x 768
    // gives about 366.7. From a ratio of 4 upwards the floor of 100 holds.
    logDebug("Setting design resolution to {:f} x {:f}", NominalWidth, height);
    director().setDesignHeight(height);
    director().setFrameInterval(1.0 / 60);
}

void setUpSound()
{
    SoundManager::sharedManager().preloadBackgroundMusic("forest_bg.mp3");
    // A setting that was never stored counts as on, so a new player hears both music and effects.
    if (!settings().getBool(Setting::Music, true))
        audio().setMusicVolume(0);
    if (!settings().getBool(Setting::Sound, true))
        audio().setEffectsVolume(0);
}

void block(BlockType type)
{
    director().pushScene(AppBlockLayer::sceneWithType(type));
}

// Runs at launch and on each return, so that reminders meant for an absent player don't reach one
// who is playing.
void cancelLocalNotifications()
{
    LocalNotificationManager::sharedManager().clearAllNotifications();
    LocalNotificationManager::sharedManager().unscheduleAllNotifications();
}

void queueInactivityReminders()
{
    const Value config = TouchDBHelper::sharedHelper().getDictionaryForKey("gameconfig");
    int number = 0;
    for (const Value& reminder : config["localNotifications"]["inactivityNotifications"].elements()) {
        // Counts the entries without a text too, so a sound keeps to its place in the list: the
        // third entry gets "inactivity-3" even if the second is skipped.
        const std::string numberedSound = fmt::format("inactivity-{}", ++number);
        if (!reminder.has("text")) {
            logWarning("gameconfig: inactivity notification {} has no text", number);
            continue;
        }
        LocalNotificationManager::sharedManager().queueNotification(
            NotificationKind::Inactivity, reminder["text"].text(),
            reminder.has("sound") ? reminder["sound"].text() : numberedSound, reminder["gems"].text(),
            reminder["delay"].toInt());
    }
}

void scheduleLocalNotifications()
{
    LocalNotificationManager::sharedManager().clearAllNotifications();
    // Before there is a city, asking would only start its managers too early.
    if (WorldLayer::sharedWorldLayer().getCurrentRegion()) {
        BuildingMasterController::sharedController().setNotifications();
        ItemManager::sharedManager().setNotifications();
        CharacterMissionManager::sharedManager().setNotifications();
    }
    // Stands outside the test above, so these reminders are queued even when there is no city yet.
    queueInactivityReminders();
    // Must come last, once everything has been queued.
    LocalNotificationManager::sharedManager().scheduleNotifications();
}

void reportLeavingAtLevelOne()
{
    if (User::defaultUser().getLevel() != 1)
        return;
    logEvent(HUD::commonHUD().getCurrentDialog() ? "User Entered Background on Level 1 - Dialogue Open"
                                                 : "User Entered Background on Level 1");
}

} // namespace

GameApp& GameApp::sharedApplication()
{
    return singleton<GameApp>();
}

bool GameApp::applicationDidFinishLaunching()
{
    QV::QVAnalytics::sharedInstanceWithPropertyFile("Analytics");
    // Both observers are in place before the scene runs, so an event posted while it starts is not
    // missed.
    observe(Event::GameConfig, &GameApp::applicationDidReceiveGameInfo);
    observe(Event::NoInterNetConnectivity, &GameApp::noInternetAccess);
    setUpScreen();
    // Both flags are false only until the first report or the first trip to the background, so a
    // repeated call doesn't report a second fresh start.
    if (!wentToBackground && !startReported)
        reportFreshLaunch();
    FBManager::sharedManager().isAuthenticated();
    setUpSound();

    director().runWithScene(WorldLayer::scene());
    cancelLocalNotifications();
    // Comes after runWithScene, as the block screen is pushed on top of the running city.
    if (!ReachabilityWrapper::getReachability())
        noInternetAccess();
    return true;
}

void GameApp::applicationDidEnterBackground()
{
    director().pause();
    // The observers of the first event finish before the second goes out: GameState notes the time
    // on one, then pays and saves on the other. The notifications are set up after both, from the
    // settled game.
    post(Event::AppWillResignActive);
    post(Event::AppDidResignActive);
    if (TouchDBHelper::sharedHelper().getHasReplicated()) {
        scheduleLocalNotifications();
        reportLeavingAtLevelOne();
    }
    audio().pauseMusic();
    // Together these two lines make the next return count as one that is still to be reported.
    wentToBackground = true;
    startReported = false;
}

void GameApp::applicationWillEnterForeground()
{
    director().resume();
    cancelLocalNotifications();
    // GameState replays the time away on this event.
    post(Event::AppDidBecomeActive);
    audio().resumeMusic();
    // Coming to the foreground without having left is not a return, and a second call in a row is
    // not reported again.
    if (wentToBackground && !startReported)
        reportReturn();
    if (!ReachabilityWrapper::getReachability())
        noInternetAccess();
    if (TouchDBHelper::sharedHelper().getHasReplicated())
        checkAppVersion();
}

// The main game layer sends the ping, when it starts the backend client.
void GameApp::reportFreshLaunch()
{
    getOpenUDID();
    getGCMRegistrationID();
    // With no stored id, as on a first start, the backend is given none.
    if (const std::string playerId = settings().getText(Setting::PlayerId); !playerId.empty())
        BackendServer::sharedBackend().setPlayerID(playerId);
    BackendServer::sharedBackend().setStartedFrom("start");
    startReported = true;
}

void GameApp::reportReturn()
{
    getOpenUDID();
    getGCMRegistrationID();
    // Set before the ping, so that the ping can tell how this stretch of play began.
    BackendServer::sharedBackend().setStartedFrom("frombg");
    BackendServer::sharedBackend().pingServerOnStartup();
    startReported = true;
}

void GameApp::applicationDidReceiveLocalNotification(const Value& notification)
{
    logEvent("User Entered Game Through Local Notification", notification);
    // A kind that matches none of the branches leaves only the event logged above.
    const std::string& kind = notification["id"].text();
    if (kind == NotificationKind::BuildingComplete) {
        BuildingMasterController::receivedNotificationWithData(notification);
    } else if (kind == NotificationKind::ItemStocked) {
        ItemManager::receivedNotificationWithData(notification);
    } else if (kind == NotificationKind::MissionGoalComplete) {
        logDebug("Handle mission complete notification");
        CharacterMissionManager::receivedNotificationWithData(notification);
    } else if (kind == NotificationKind::Inactivity) {
        logEvent("User Entered Game Through Inactivity Notification");
        logEvent(fmt::format("User Entered Game Through Inactivity Notification: {}", notification["objectid"].text()));
    }
}

void GameApp::applicationDidReceiveGameInfo()
{
    // Only the first arrival leads to a check; after that the returns to the foreground take over.
    stopObserving(Event::GameConfig);
    checkAppVersion();
}

void GameApp::noInternetAccess()
{
    block(BlockType::NoNetwork);
}

void GameApp::checkAppVersion()
{
    const Value config = TouchDBHelper::sharedHelper().getDictionaryForKey("gameconfig");
    if (!config)
        return;
    const std::string installed = getBuildVersion();
    const std::string& minimum = config["appversions"]["Android"].text();
    logDebug("---- **** appVersion {}, serverVersion {}", installed, minimum);
    // An installed version that can't be told never blocks the game.
    if (!installed.empty() && isOlderVersion(installed, minimum))
        block(BlockType::UpdateRequired);
}

bool GameApp::isOlderVersion(std::string_view installed, std::string_view minimum)
{
    // A text of n characters splits into at most n + 1 parts, so the longer text's size plus one
    // has room for both. "1.9" and "1.10" become 1, 9, 0, 0, 0 and 1, 10, 0, 0, 0, which makes
    // "1.9" the older, where comparing the texts would say the opposite.
    const auto numbers = [length = std::max(installed.size(), minimum.size()) + 1](std::string_view version) {
        std::vector<int> all(length);
        std::ranges::transform(split(version, '.'), all.begin(), toInt);
        return all;
    };
    return numbers(installed) < numbers(minimum);
}

void GameApp::redirectApp()
{
    RedirectApp();
}

bool GameApp::shouldPromptForRating()
{
    const std::int64_t firstPlayTime = settings().getInt(Setting::FirstPlayTime);
    // Zero means that the clock has not started. The first call starts it and stores the delay, so
    // it never prompts.
    if (firstPlayTime == 0) {
        settings().setInt(Setting::FirstPlayTime, wallClock());
        settings().setInt(Setting::RatingDelay, RatingDelay);
        settings().flush();
        return false;
    }
    // The revision rises with the saves, so someone who has hardly played is not asked yet.
    if (GameState::sharedState().getRev() <= 2 || settings().getBool(Setting::HasRated))
        return false;
    return wallClock() - firstPlayTime > settings().getInt(Setting::RatingDelay);
}

void GameApp::rateNow()
{
    // Stored and flushed before the redirect takes the player out of the game.
    settings().setBool(Setting::HasRated, true);
    settings().flush();
    redirectApp();
}

void GameApp::rateLater()
{
    // The delay is measured from the first play and not from this answer: the first call moves it
    // from two days to four.
    settings().setInt(Setting::RatingDelay, settings().getInt(Setting::RatingDelay) + RatingDelay);
    settings().flush();
}

} // namespace aror
