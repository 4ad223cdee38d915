/*
 * Plays the game against a loopback HTTP server and checks both directions: the exact requests
 * that leave, and what a canned reply does to settings, wallet, gifts and analytics. A test first
 * programs replies by path, then launches the game or calls the backend, settles so that the
 * replies are handled, and last takes the recorded requests. Taking empties the record, so each
 * batch holds what was sent since the one before. The stored player id and registration flag
 * decide whether a launch registers a player or reports a start.
 */
#include "platform/BackendServer.h"

#include "Listener.h"
#include "LoopbackServer.h"
#include "core/Analytics.h"
#include "core/GameState.h"
#include "core/JsonHelper.h"
#include "core/Wallet.h"
#include "platform/SocialManager.h"
#include "seasonal/ElfFactory.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace aror {
namespace {

using Reply = LoopbackServer::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

// One value is a number and the other a string, because a gift may come in either form.
constexpr const char* TwoGifts =
    R"({"gifts": [{"id": "a", "gift": {"value": 10}}, {"id": "b", "gift": {"value": "20"}}]})";

// Points the game at the loopback server before the test body runs. Nothing is launched here, so a
// test can still change settings and replies beforehand.
class BackendServerTest : public GameTest {
protected:
    BackendServerTest()
    {
        game.setup.backend = server.url();
        game.useSave(JsonHelper::write(fixture("level-2.json")));
        // The space in the id makes the registration body show whether it is percent-encoded.
        game.java().setMethod("getOUDID", [](const auto&) { return std::string("device 1"); });
    }

    // Writes the settings that a finished registration leaves behind, so that a launch reports a
    // start for this id. The push token is stored too, since the start report carries it.
    void registerAs(const std::string& id)
    {
        settings().setText("playerid", id);
        settings().setBool("registeredWithServer", true);
        settings().setText("pushToken", "token");
    }

    // Plays until every reply, and whatever it asks for in turn, has been handled.
    void settle() { game.wait(0.3); }

    // Discards the start-up traffic so that the test counts only its own requests. A reply meant
    // for the start itself has to be programmed before this call.
    void launchRegistered()
    {
        registerAs("p1");
        launch();
        settle();
        server.takeRequests();
    }

    static BackendServer& backend() { return BackendServer::sharedBackend(); }
    static SocialManager& social() { return SocialManager::sharedManager(); }
    static Wallet& wallet() { return Wallet::sharedWallet(); }

    LoopbackServer server;
};

// With no stored player id, the launch posts a registration, and the id in the reply goes to the
// settings and the Java layer.
TEST_F(BackendServerTest, RegistersANewPlayerWithoutReportingTheStart)
{
    // The header carries fractional seconds and the backend keeps whole ones: 1234.5 becomes 1234.
    server.answer("/vrl/", {.body = R"({"playerid": "p7"})", .headers = {{"x-s-time", "1234.5"}}});
    launch();
    settle();

    const auto requests = server.takeRequests();
    // Exactly one request, so accepting the new id must not trigger a start report in the same
    // session.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/players/vrl/");
    // The body is one form field holding JSON: %3A is a colon, %20 the space of the device id and
    // %0A the newline that ends the text.
    EXPECT_EQ(requests[0].body,
              "data=%7B%22email%22%3A%22oudid%3Adevice%201%22%2C%22newalias%22%3A%22vrl%20player%22%7D%0A");
    EXPECT_EQ(requests[0].header("User-Agent"), "VRL-M1");
    EXPECT_EQ(requests[0].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(backend().getServerTime(), 1234);

    // A second Settings object reads the file again, which proves that the id reached the disk and
    // not just memory.
    Settings stored;
    stored.open(game.setup.data / "settings.plist");
    EXPECT_EQ(stored.getText("playerid"), "p7");
    EXPECT_TRUE(stored.getBool("registeredWithServer"));
    for (const char* call : {"setPlayerid | p7", "identifyWithID | p7", "setName | p7"})
        EXPECT_EQ(game.countInRecord(call), 1) << call;
}

TEST_F(BackendServerTest, ReportsTheStartAndEveryReturn)
{
    server.answer("/start", {.body = TwoGifts});
    // Share counts are accepted as text and as numbers, here "2" and 1.
    server.answer("/channelstats", {.body = R"({"facebook": "2", "text": 1})"});
    registerAs("p1");
    launch();
    settle();

    auto requests = server.takeRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/players/vrl/p1/start");
    // The first report names "start" as its origin and carries the push token; the later one, from
    // "frombg", leaves the token out.
    EXPECT_EQ(requests[0].data(), "{\"from\":\"start\",\"pushtoken\":\"token\"}\n");
    EXPECT_EQ(requests[1].method + requests[1].target, "GET/players/vrl/p1/channelstats");
    EXPECT_EQ(social().getfbShares(), 2);
    EXPECT_EQ(social().getsmsShares(), 1);

    // This repeated ping sends nothing, or it would come ahead of the state upload that is
    // expected first below. Only the return from the background reports again.
    backend().pingServerOnStartup();
    game.away(10);
    settle();
    requests = server.takeRequests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].target, "/players/vrl/p1/state");
    EXPECT_EQ(requests[1].data(), "{\"from\":\"frombg\"}\n");
    // The gifts arrived with both start replies, but the same ids are held just once.
    EXPECT_THAT(social().getPendingGifts().keys(), ElementsAre("a", "b"));
}

// A 404 for the start means that the server does not know p1. The backend then registers at once,
// sends the push token along and replaces the stored id with p2.
TEST_F(BackendServerTest, AnUnknownPlayerRegistersAgain)
{
    server.answer("/start", {.status = 404});
    server.answer("/vrl/", {.body = R"({"playerid": "p2"})"});
    registerAs("p1");
    launch();
    settle();
    const auto requests = server.takeRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_THAT(requests[1].data(), testing::HasSubstr(R"("pushtoken":"token")"));
    EXPECT_EQ(settings().getText("playerid"), "p2");
}

// A slash in the id becomes %2F and so cannot open a new path segment, and é becomes its two UTF-8
// bytes, %C3%A9. Dots need no encoding, so ".." must leave unresolved: collapsing it would turn
// the target into /players/channelstats.
TEST_F(BackendServerTest, ThePlayerIdStaysOneSegmentOfThePath)
{
    const std::pair<const char*, const char*> cases[]{
        {"", ""}, {"../a b?c#é", "..%2Fa%20b%3Fc%23%C3%A9"}, {"..", ".."}};
    for (const auto& [id, segment] : cases) {
        registerAs(id);
        backend().channelStats();
        settle();
        EXPECT_THAT(server.takeTargets(), ElementsAre(fmt::format("/players/vrl/{}/channelstats", segment)));
    }
}

TEST_F(BackendServerTest, UploadsTheSavedGameAtMostEveryFourHours)
{
    launchRegistered();
    // Returns how many requests one action causes. It takes them as well, so the counts do not add
    // up from call to call.
    const auto uploads = [this](const Callback& action) {
        action();
        settle();
        return server.takeRequests().size();
    };
    const auto save = [] { GameState::sharedState().save(); };

    // A failed upload must not start the four-hour wait, so the save that follows is sent straight
    // away.
    server.answer("/state", {.status = 500});
    EXPECT_EQ(uploads(save), 1u);
    server.answer("/state", {});
    save();
    settle();
    const auto requests = server.takeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].header("Expect"), "");
    // Compared as parsed values, so the order of keys and the spacing in the upload do not matter.
    EXPECT_EQ(JsonHelper::parse(requests[0].data()),
              Value::dictionary({{"gamestate", game.java().getStore().loadSave()}}));

    // Moves the time of the last upload into the past instead of waiting for hours.
    const auto lastSent = [](int secondsAgo) { settings().setReal("lastSentStateAt", wallClock() - secondsAgo); };
    // The upload above succeeded, so an ordinary save now has to wait.
    EXPECT_EQ(uploads(save), 0u);
    EXPECT_EQ(uploads([] { backend().sendState("", "", true); }), 0u);
    // The flag lets a state through although the wait is still running.
    EXPECT_EQ(uploads([] { backend().sendState("{}", "", true); }), 1u);
    // Content in the second argument gets through without the flag.
    EXPECT_EQ(uploads([] { backend().sendState("", "[]"); }), 1u);
    // Four hours are 14400 seconds. At exactly that age a save still waits, and one second later
    // it is sent.
    lastSent(14400);
    EXPECT_EQ(uploads(save), 0u);
    lastSent(14401);
    EXPECT_EQ(uploads(save), 1u);
}

// Coins leave the wallet when the server accepts the gift, not when it is sent. From 199 coins, a
// refused gift of 100 leaves 199 and an accepted one leaves 99.
TEST_F(BackendServerTest, ASentGiftIsPaidForOnceItIsAccepted)
{
    launchRegistered();
    const auto coinsAfterGift = [this](int status) {
        server.answer("/gift_sent", {.status = status});
        backend().sendGift("p9", Value::dictionary({{"value", "100"}, {"type", "coins"}}));
        settle();
        return wallet().getCoins();
    };
    // Adds the difference, which may be negative, so that the balance is exactly 199 whatever the
    // saved game held.
    wallet().addCoins(199 - wallet().getCoins());
    EXPECT_EQ(coinsAfterGift(500), 199);
    EXPECT_EQ(coinsAfterGift(200), 99);
    // 99 coins do not cover another 100, so the balance stays put instead of falling below zero.
    EXPECT_EQ(coinsAfterGift(200), 99);
    // Keys are written in alphabetical order, whatever their order in the dictionary above.
    EXPECT_EQ(server.takeRequests().at(0).data(), "{\"gift\":{\"type\":\"coins\",\"value\":\"100\"},\"to\":\"p9\"}\n");
}

TEST_F(BackendServerTest, GiftsWaitUntilAClaimSucceeds)
{
    // Four of the six entries are kept: the second "a" is a duplicate and 5 is not a dictionary.
    // The claim pays 10 + 20 = 30, since the first "a" wins, -500 takes nothing away and "d" has
    // no gift to pay out.
    server.answer("/start",
                  {.body = R"({"gifts": [{"id": "a", "gift": {"value": 10}}, {"id": "a", "gift": {"value": 7}},
        {"id": "b", "gift": {"value": "20"}}, {"id": "c", "gift": {"value": -500}}, {"id": "d"}, 5]})"});
    launchRegistered();
    const int coins = wallet().getCoins();
    const auto listener = listenTo({"GiftsClaimed", "GiftsNotClaimed", "GiftsReceived"});

    // A failed claim announces the failure and keeps all four gifts, so the player can try again.
    server.answer("/gift_received", {.status = 503});
    social().claimPendingGifts();
    settle();
    EXPECT_THAT(listener->take(), ElementsAre("GiftsNotClaimed", "GiftsReceived"));
    EXPECT_EQ(social().getPendingGifts().size(), 4);

    server.answer("/gift_received", {});
    social().claimPendingGifts();
    settle();
    EXPECT_THAT(listener->take(), ElementsAre("GiftsClaimed", "GiftsReceived"));
    EXPECT_EQ(wallet().getCoins(), coins + 30);
    EXPECT_TRUE(social().getPendingGifts().empty());
    EXPECT_EQ(server.takeRequests().at(1).method, "GET");
}

TEST_F(BackendServerTest, WithoutAnAddressNothingIsSentAndAClaimFails)
{
    // Has to come before the launch, which would otherwise report the start to the fixture's
    // address.
    backend().setBaseURL("");
    launchRegistered();
    const auto listener = listenTo({"GiftsNotClaimed"});
    social().claimPendingGifts();
    game.away(10);
    // Read without settling: with no request under way, the claim must report its failure by
    // itself.
    EXPECT_EQ(listener->take().size(), 1u);
    EXPECT_EQ(backend().getRequestTime(), 0);

    // An address stored in the settings is picked up by the next request. The single request
    // counted below also proves that the claim and the return sent nothing.
    settings().setText("backendURL", server.url());
    backend().channelStats();
    settle();
    EXPECT_EQ(server.takeRequests().size(), 1u);
}

TEST_F(BackendServerTest, AShareIsRewardedOnlyWhenTheServerSaysOk)
{
    launchRegistered();
    // The sms channel is reported as "text". Share counts are taken over even when the status
    // denies the reward, a count missing from the reply becomes 0, and a negative reward takes no
    // gems.
    const struct {
        const char *channel, *reported, *reply;
        int gems, count;
    } cases[]{
        {"sms", "text", R"({"status": "ok", "gems": 3, "twitter": 1})", 3, 1},
        {"twitter", "twitter", R"({"status": "no", "gems": 3, "twitter": 2})", 0, 2},
        {"email", "email", R"({"status": "ok", "gems": -3})", 0, 0},
    };
    for (const auto& each : cases) {
        const int gems = wallet().getGems();
        server.answer("/channel", {.body = each.reply});
        // Enters through the notification, so the subscription is tested along with the request.
        postValue("ShareCompleted", each.channel);
        settle();
        EXPECT_EQ(server.takeRequests().at(0).data(), fmt::format("{{\"channel\":\"{}\"}}\n", each.reported));
        EXPECT_EQ(wallet().getGems() - gems, each.gems) << each.reply;
        EXPECT_EQ(social().gettwitterShares(), each.count) << each.reply;
    }
}

TEST_F(BackendServerTest, AReceiptIsCreditedOnlyWhenVerified)
{
    launchRegistered();
    const int coins = wallet().getCoins();
    const int gems = wallet().getGems();
    // Only the third reply counts: the first has an error beside its "ok", and the second has no
    // status. The gem total therefore rises by 5, not by 205.
    for (const char* reply : {R"({"status": "ok", "error": "used", "gems": 100})", R"({"gems": 100})",
                              R"({"status": "ok", "gems": 5, "elixirs": 2})"}) {
        server.answer("/iapverify", {.body = reply});
        backend().verifyReceipt("a+b=", "live");
        settle();
    }
    // In form encoding a bare plus means a space, so the receipt has to be escaped to arrive
    // unchanged.
    EXPECT_EQ(server.takeRequests().at(0).data(), "{\"env\":\"live\",\"receipt-data\":\"a+b=\"}\n");
    EXPECT_EQ(wallet().getCoins(), coins);
    EXPECT_EQ(wallet().getGems(), gems + 5);
    EXPECT_EQ(ElfFactory::defaultFactory().getIAPElvesCount(), 2);
    EXPECT_EQ(game.countInRecord("setUserAttribute | true | marker-hasPayed"), 1);
    // The placeholders belong to the second reply, which names neither an error nor a status.
    EXPECT_EQ(countInLog("couldn't verify receipt!  error -no-error- status -no-status-"), 1);
}

TEST_F(BackendServerTest, LinksAnAccountAndLooksFriendsUp)
{
    // No launch is needed, because the id in the settings is enough to build the path. The friend
    // search uses a path without a player id.
    registerAs("p1");
    backend().linkFacebookAccount("f1", "secret");
    backend().findFriends({"f2", "f3"});
    settle();
    const auto requests = server.takeRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/players/vrl/p1/update");
    EXPECT_EQ(requests[0].data(), "{\"facebook\":\"f1\",\"fbusertoken\":\"secret\",\"newalias\":\"\"}\n");
    EXPECT_EQ(requests[1].target, "/players/vrl/find/facebook/");
    EXPECT_EQ(requests[1].data(), "{\"pids\":[\"f2\",\"f3\"]}\n");
}

TEST_F(BackendServerTest, TheServerSwitchesAnalyticsEvenInAFailedReply)
{
    // The rounds build on each other. Only the exact words "True" and "False" switch: "true"
    // leaves recording off and "false" leaves it on. The last round shows that a 500 reply is
    // obeyed too.
    const std::tuple<const char*, int, bool> cases[]{
        {"true", 200, false}, {"True", 200, true}, {"false", 200, true}, {"False", 500, false}};
    for (const auto& [toggle, status, recording] : cases) {
        server.answer("/channelstats", {.status = status, .headers = {{"X-Toggle-Analytics", toggle}}});
        backend().channelStats();
        settle();
        backend().findFriends({});
        settle();
        const auto requests = server.takeRequests();
        EXPECT_EQ(Analytics::getInstance().getStartRecording(), recording) << toggle;
        // Recording is already on when the last two rounds begin, yet only the friend search
        // carries the header.
        EXPECT_EQ(requests.at(0).header("X-Analytics"), "") << toggle;
        EXPECT_EQ(requests.at(1).header("X-Analytics"), recording ? "True" : "") << toggle;
    }
}

TEST_F(BackendServerTest, BadRepliesLoseNothing)
{
    server.answer("/start", {.body = TwoGifts});
    launchRegistered();
    const int coins = wallet().getCoins();
    const int gems = wallet().getGems();
    // Offers a new id, gems and a gift at once, so wrongly accepting it would show in at least one
    // check.
    const std::string tempting = R"({"playerid": "thief", "status": "ok", "gems": 9, "gifts": [{"id": "z"}]})";
    const std::optional<Reply> refused;
    // An empty optional stands for a refused connection. The others are cut off, have a status
    // other than 200, are not usable JSON, nest 5000 levels deep, or hold values of the wrong type
    // under the right keys.
    const std::optional<Reply> cases[]{
        refused,
        Reply{.body = tempting, .delivery = Reply::Delivery::CutOff},
        Reply{.body = tempting, .status = 201},
        Reply{.body = ""},
        Reply{.body = "<html>"},
        Reply{.body = std::string(5000, '[')},
        Reply{.body = R"(["playerid", "status"])"},
        Reply{.body = R"({"playerid": ""})"},
        Reply{.body = R"({"playerid": {"a": 1}, "gifts": {"id": "z"}, "status": ["ok"], "gems": 9, "players": [1]})"},
        Reply{.body = R"({"status": "ok", "gems": [9], "coins": {"a": 9}, "elixirs": "many", "text": []})"},
    };
    for (const auto& reply : cases) {
        SCOPED_TRACE(reply ? reply->body.substr(0, 100) : "refused");
        backend().setBaseURL(reply ? server.url() : LoopbackServer::RefusingURL);
        server.answer("", reply.value_or(Reply{}));
        // The start path got its own answer at the top of the test, so it has to be replaced as
        // well.
        server.answer("/start", reply.value_or(Reply{}));
        backend().registerWithServer();
        // Names a new origin, since a ping repeated without one sends nothing.
        backend().setStartedFrom("frombg");
        backend().pingServerOnStartup();
        backend().verifyReceipt("receipt", "live");
        backend().findFriends({"f1"});
        backend().sharedForChannel("email");
        settle();
        EXPECT_EQ(settings().getText("playerid"), "p1");
        EXPECT_EQ(wallet().getCoins(), coins);
        EXPECT_EQ(wallet().getGems(), gems);
        EXPECT_THAT(social().getPendingGifts().keys(), ElementsAre("a", "b"));
    }
}

TEST_F(BackendServerTest, TheGameLoadsAndPlaysWhileAReplyIsOutstanding)
{
    server.answer("/vrl/", {.body = R"({"playerid": "late"})", .delivery = Reply::Delivery::Held});
    // Otherwise waiting for game time would also wait for the reply that is being held back.
    game.waitsForReplies = false;
    launch();
    // Makes sure that the request is really outstanding before play goes on.
    server.waitForRequest();
    game.wait(2);
    EXPECT_TRUE(GameState::sharedState().getStateLoaded());
    EXPECT_THAT(settings().getText("playerid"), IsEmpty());

    // The release comes before waiting is switched on again, so that settling has a reply to wait
    // for.
    server.release();
    game.waitsForReplies = true;
    settle();
    EXPECT_EQ(settings().getText("playerid"), "late");
}

} // namespace
} // namespace aror
