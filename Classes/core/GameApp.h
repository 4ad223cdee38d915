#pragma once

#include "Prelude.h"

namespace aror {

// The game as its host sees it: start-up, the trips to the background and back, and the local notifications that
// call the player back meanwhile.
class GameApp : public Application {
public:
    static GameApp& sharedApplication();

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // `notification` holds the kind under "id", and the "objectid" that it was scheduled with.
    void applicationDidReceiveLocalNotification(const Value& notification);

    // Blocks the game when the installed version is below the published minimum.
    void checkAppVersion();
    // Compares dotted versions number by number; a missing number counts as 0.
    static bool isOlderVersion(std::string_view installed, std::string_view minimum);
    void redirectApp();

    bool shouldPromptForRating();
    void rateNow();
    void rateLater();

private:
    void applicationDidReceiveGameInfo();
    void noInternetAccess();
    void reportFreshLaunch();
    void reportReturn();

    bool wentToBackground = false;
    // The backend has been told how the current stretch of play started.
    bool startReported = false;
};

} // namespace aror
