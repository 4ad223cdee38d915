/*
 * Checks the thin bridges between the game and its Java layer by recording the calls they make,
 * with arguments, and by faking the answers they get. A test sets the answers first, then uses a
 * bridge and compares the recorded calls in order. Reports coming from Java take the opposite way:
 * they wait for the next frame before the game hears of them.
 */
#include "Listener.h"
#include "platform/FBManager.h"
#include "platform/IAPHelper.h"
#include "platform/LocalNotificationManager.h"
#include "platform/Natives.h"
#include "platform/PlatformBridge.h"
#include "platform/QVAnalytics.h"
#include "platform/SocialManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <thread>

namespace aror {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The small bridges, without the game: what each of them says to the Java layer.
class BridgesTest : public GameTest {
protected:
    // Records only calls that return nothing. Queries such as isLoggedInAlready stay out, so the
    // expected lists hold just the commands.
    BridgesTest()
    {
        game.java().onCall = [this](const JavaCall& call) {
            if (call.returns == JavaCall::Returns::Void)
                calls.push_back(describeCall(call.method, call.arguments));
        };
    }

    // Fixes the result of one Java method, whatever its arguments. A later answer for the same
    // method takes its place.
    void answer(const std::string& method, const JavaResult& result)
    {
        game.java().setMethod(method, [result](const auto&) { return result; });
    }

    // Empties the record, so each check sees only the calls made since the last one.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

private:
    std::vector<std::string> calls;
};

TEST_F(BridgesTest, AnalyticsStartOnceAndSendParametersAsJson)
{
    // Asking twice, with different file names, must still start analytics just once.
    QV::QVAnalytics::sharedInstanceWithPropertyFile("Absent");
    auto& analytics = QV::QVAnalytics::sharedInstanceWithPropertyFile("preload");
    analytics.logEvent("Plain");
    // Numbers reach Java as text: the level 3 is sent as "3".
    analytics.logEvent("Timed", Value::dictionary({{"level", 3}}), true);
    analytics.endEvent("Timed");
    analytics.setAttribute("true", "marker");
    EXPECT_THAT(takeCalls(), ElementsAre("initAnalytics | ", "logEvent | Plain |  | false",
                                         R"(logEvent | Timed | {    "level" : "3" } | true)", "endEvent | Timed | ",
                                         "setUserAttribute | true | marker"));
}

TEST_F(BridgesTest, StoriesArePostedOnlyWhileLoggedIn)
{
    // No login has been faked yet, so this story must be dropped, not kept for later: it is
    // missing from the calls after login as well.
    FBManager::sharedManager().postLevelReach("l2");
    EXPECT_THAT(takeCalls(), IsEmpty());
    answer("isLoggedInAlready", true);
    FBManager::sharedManager().postCharacterActionPerform("a1");
    EXPECT_THAT(takeCalls(), ElementsAre("postToOpenGraph | a1 | me/vavedazazaror:perform | character_action"));
}

TEST_F(BridgesTest, LoginReportsFromAnotherThreadArriveWithTheNextFrame)
{
    const auto listener = listenTo({"FBDidLogin", "FBLoginFailed", "FBDidLogout"});
    FBManager::sharedManager().setGameFriends(Value::array({"friend"}));
    // Joining each thread before starting the next fixes the order of the reports. They may only
    // be queued here, because listeners must not run on the thread that brings the news.
    for (const auto report : {natives::nativeFbDidFailLogin, natives::nativeFbDidLogin, natives::nativeFbDidLogout})
        std::thread(report).join();
    EXPECT_THAT(listener->take(), IsEmpty());
    EXPECT_THAT(takeCalls(), IsEmpty());

    // One frame delivers all three reports in order. Of these, only the login asks Java for the
    // user, and afterwards the list of friends is gone.
    game.frame();
    EXPECT_THAT(listener->take(), ElementsAre("FBLoginFailed", "FBDidLogin", "FBDidLogout"));
    EXPECT_THAT(takeCalls(), ElementsAre("requestLocalUserInfo"));
    EXPECT_FALSE(FBManager::sharedManager().getGameFriends());
}

TEST_F(BridgesTest, EachKindOfNotificationKeepsItsNewestFew)
{
    // Building notices are capped by a number and inactivity notices by the length of their list,
    // here 3. The lowest possible int as a mission limit still leaves one notice.
    answer("getDocumentFromID", std::string(R"({"localNotifications": {"maxBuildingNotifications": 2,
        "maxMissionNotifications": -2147483648, "inactivityNotifications": [{}, {}, {}]}})"));
    const std::pair<std::string, int> caps[]{
        {"building complete", 2}, {"item stocked", 1}, {"mission goal complete", 1}, {"inactivity", 3}, {"other", 5}};
    auto& manager = LocalNotificationManager::sharedManager();
    for (const auto& [kind, kept] : caps) {
        std::vector<std::string> expected;
        // The manager is shared, so notices of the previous kind would otherwise be scheduled
        // again.
        manager.clearAllNotifications();
        for (int number = 1; number <= 5; ++number) {
            // The delay loses its fraction: 90.7 is passed on as 90.
            manager.queueNotification(kind, "Hello", "ding", std::to_string(number), 90.7);
            // The oldest are dropped first. With a cap of 2, numbers 4 and 5 remain.
            if (number > 5 - kept)
                expected.push_back(fmt::format("scheduleNotification | {} | Hello | ding | {} | 90", kind, number));
        }
        // The second pass expects the same calls, so scheduling must not use up the queue.
        for (int time = 0; time < 2; ++time) {
            manager.scheduleNotifications();
            EXPECT_EQ(takeCalls(), expected);
        }
    }
}

TEST_F(BridgesTest, ARealDeviceIdIsNeverReplacedByNone)
{
    // The steps share one stored id. "-none-" is stored while nothing better is known, but it does
    // not overwrite "A"; another real id does.
    const std::pair<std::string, const char*> steps[]{{"-none-", "-none-"}, {"A", "A"}, {"-none-", "A"}, {"B", "B"}};
    for (const auto& [given, stored] : steps) {
        answer("getOUDID", given);
        getOpenUDID();
        EXPECT_EQ(settings().getText("openudid"), stored);
    }
}

TEST_F(BridgesTest, OnlyANewPushTokenAsksForANewRegistration)
{
    // "-none-" is not stored and leaves the registration alone. A first or changed token clears
    // the flag, so that the server learns of it, while the same token again does not.
    const std::tuple<std::string, const char*, bool> steps[]{
        {"-none-", "", true}, {"tok-1", "tok-1", false}, {"tok-1", "tok-1", true}, {"tok-2", "tok-2", false}};
    for (const auto& [given, stored, stillRegistered] : steps) {
        // Set anew in each step, because a new token clears it.
        settings().setBool("registeredWithServer", true);
        answer("getRegID", given);
        getGCMRegistrationID();
        EXPECT_EQ(settings().getText("pushToken"), stored);
        EXPECT_EQ(settings().getBool("registeredWithServer"), stillRegistered);
    }
    EXPECT_TRUE(settings().getBool("pushEnabled"));
    // The token itself must not end up in the log.
    EXPECT_EQ(countInLog("tok-"), 0);
}

TEST_F(BridgesTest, PagesComeFromTheSettingsAndTheMailAddressFromTheDocuments)
{
    answer("getDocumentFromID", std::string(R"({"feedbackEmail": "us@town.example"})"));
    settings().setText("storePageURL", "https://store.example");
    settings().setText("socialPageURL", "https://social.example");
    auto& social = SocialManager::sharedManager();
    social.rateApp();
    social.likePage();
    // Of the four channels only email leads to a recorded command, with its address read from the
    // document.
    for (const char* channel : {"facebook", "twitter", "sms", "email"})
        social.shareViaChannel(channel);
    EXPECT_THAT(takeCalls(), ElementsAre("openWeb | https://store.example", "openWeb | https://social.example",
                                         "openEmailComposer | us@town.example"));
}

TEST_F(BridgesTest, TheStoreLearnsThePlayerBeforeTheProduct)
{
    settings().setText("playerid", "p 1");
    InAppPurchase::IAPHelper::sharedHelper().buyProductIdentifier("gems");
    // The order matters: the player is made known before the purchase begins. The id is passed as
    // it is, its space unescaped.
    EXPECT_THAT(takeCalls(), ElementsAre("setPlayerid | p 1", "iappurchase | gems"));
}

TEST_F(BridgesTest, MissingMethodsAnswerNoAndAreLoggedButForTheSocialOnes)
{
    // Takes the Java layer away, so every lookup from here on fails.
    java::install(nullptr);
    EXPECT_FALSE(FBManager::sharedManager().isLoggedInAlready());
    EXPECT_FALSE(FBManager::sharedManager().loginFacebook());
    // Has to be checked before the calls below, which do log their missing methods.
    EXPECT_EQ(countInLog("failed to find"), 0);

    EXPECT_FALSE(ReachabilityWrapper::getReachability());
    EXPECT_EQ(getBuildVersion(), "");
    EXPECT_EQ(countInLog("failed to find isNetworkAccessible method"), 1);
    EXPECT_EQ(countInLog("failed to find buildVersion method"), 1);
}

} // namespace
} // namespace aror
