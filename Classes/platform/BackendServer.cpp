/*
 * Turns game events into requests to the game's server and routes each reply to a cb_ method. Most
 * calls build a dictionary and hand it to serverPost, which encodes it as a form and passes it to
 * send; claiming gifts and channel statistics call send directly, as GETs. On the way back, the
 * lambda in send takes the server time and the analytics switch from the headers and clears
 * startedFrom, then runs the handler. Registration has to come first, because the id it stores in
 * the settings is part of most paths.
 */
#include "platform/BackendServer.h"

#include "core/Analytics.h"
#include "core/JsonHelper.h"
#include "core/SettingKeys.h"
#include "core/Wallet.h"
#include "platform/FBManager.h"
#include "platform/IAPHelper.h"
#include "platform/JavaLayer.h"
#include "platform/QVAnalytics.h"
#include "platform/SocialManager.h"

namespace aror {
namespace {

constexpr const char* Players = "/players/vrl/";
constexpr double SecondsBetweenUploads = 4 * 60 * 60;

std::string storedPlayerId()
{
    return settings().getText(Setting::PlayerId);
}

// The id is percent-encoded so that a slash in it cannot split the path: the id "a/b" with the
// ending "/start" gives "/players/vrl/a%2Fb/start".
std::string playerPath(std::string_view ending)
{
    return fmt::format("{}{}{}", Players, HttpClient::percentEncode(storedPlayerId()), ending);
}

// The body is a form with one field, whose value is the JSON and a newline. Encoding both keeps an
// "&" or "=" inside the JSON from ending the field; the newline travels as "%0A".
std::string encodePostData(const Value& members)
{
    return "data=" + HttpClient::percentEncode(JsonHelper::write(members) + '\n');
}

// With no token stored the member is left out, not sent empty.
void addPushToken(Value& members)
{
    if (const std::string token = settings().getText(Setting::PushToken); !token.empty())
        members.set("pushtoken", token);
}

bool shouldSendState()
{
    const double lastSent = settings().getReal(Setting::LastSentStateAt);
    // A stamp below 1 counts as never sent, so an upload is due at once. Otherwise more than 14400
    // seconds must have passed: after a stamp of 100000, an upload at 114400 is still held back
    // and one at 114401 goes.
    return lastSent < 1 || static_cast<double>(wallClock()) - lastSent > SecondsBetweenUploads;
}

void identifyPlayer(const std::string& id)
{
    QV::QVAnalytics::sharedInstance().identifyWithID(id);
    QV::QVAnalytics::sharedInstance().setName(id);
}

void setJavaPlayerid(const std::string& id)
{
    // The call keeps quiet about a missing method because the warning here reports it instead.
    if (!java::call("setPlayerid", {id}, java::IfMissing::KeepQuiet))
        logWarning("-------- !!!!!!!! failed to find setPlayerid method");
}

void toggleAnalytics(const HttpResponse& reply)
{
    const auto toggle = reply.findHeader("X-Toggle-Analytics");
    // A missing header or any other value leaves recording as it is. The match is exact, so "true"
    // in lower case is ignored.
    if (toggle != "True" && toggle != "False")
        return;
    const bool on = toggle == "True";
    logInfo("{}", on ? "server told us to enable analytics" : "server told us to disable analytics");
    Analytics::getInstance().setStartRecording(on);
}

// Logs a failure.
bool succeeded(const HttpResponse& reply)
{
    // Only status 200 counts, so even a 204 is logged and handled as a failure.
    if (!reply.isSucceed())
        logWarning("error: {}", reply.error);
    return reply.isSucceed();
}

// Nothing for a failure, or a body that is not JSON.
std::optional<Value> bodyOf(const HttpResponse& reply)
{
    return succeeded(reply) ? JsonHelper::parse(reply.body) : std::nullopt;
}

void logStrangeBody(const HttpResponse& reply)
{
    // A failed reply has already been logged by bodyOf. What remains is a 200 whose body could not
    // be used.
    if (reply.isSucceed())
        logWarning("oops!  something went wrong!  body: {}", reply.body);
}

} // namespace

BackendServer& BackendServer::sharedBackend()
{
    return singleton<BackendServer>();
}

void BackendServer::initialize()
{
    // cb_registered sets this flag, so a registration that got no usable reply is tried again at
    // the next call. Registering takes the place of the start report; the two are not sent
    // together.
    if (!settings().getBool(Setting::RegisteredWithServer))
        return registerWithServer();
    identifyPlayer(storedPlayerId());
    pingServerOnStartup();
}

// Posts to the path without an id, since the id is what the reply brings. cb_pinged also comes
// here, and then the new id replaces the stored one.
void BackendServer::registerWithServer()
{
    Value members =
        Value::dictionary({{"newalias", "vrl player"}, {"email", "oudid:" + settings().getText(Setting::OpenUdid)}});
    addPushToken(members);
    serverPost(Players, members, &BackendServer::cb_registered);
}

void BackendServer::cb_registered(const HttpResponse& reply)
{
    const auto body = bodyOf(reply);
    if (!body)
        return;
    const std::string& id = (*body)["playerid"].text();
    // Without an id nothing is written, so the settings keep what they held.
    if (id.empty())
        return logStrangeBody(reply);
    identifyPlayer(id);
    // The id must be stored before setPlayerID runs below, which reads it back from the settings.
    settings().setText(Setting::PlayerId, id);
    settings().setBool(Setting::RegisteredWithServer, true);
    settings().flush();
    logDebug("-------- cb_registered: got and saved playerid: {}", id);
    setPlayerID();
}

void BackendServer::pingServerOnStartup()
{
    // A start is reported only while its origin is set. Once a reply has cleared it, another call
    // sends nothing until setStartedFrom is called again.
    if (startedFrom.empty())
        return;
    Value members = Value::dictionary({{"from", startedFrom}});
    // An origin of "start" carries the push token, while "frombg" goes without it.
    if (startedFrom.starts_with("start"))
        addPushToken(members);
    serverPost(playerPath("/start"), members, &BackendServer::cb_pinged);
    SocialManager::sharedManager().setPlayerId(storedPlayerId());
}

void BackendServer::cb_pinged(const HttpResponse& reply)
{
    // A 404 is taken to mean that the server does not know this id, so the player registers anew.
    // The test must precede succeeded, which would treat it as an ordinary failure and return.
    if (reply.responseCode == 404) {
        logInfo("need to register with server");
        return registerWithServer();
    }
    if (!succeeded(reply))
        return;
    setPlayerID();
    if (const auto body = JsonHelper::parse(reply.body)) {
        SocialManager::sharedManager().addPendingGifts((*body)["gifts"]);
        channelStats();
    }
}

void BackendServer::sendState(const std::string& state, const std::string& analytics, bool force)
{
    // Analytics go up whenever there are some, and take the state along if it is given. A state
    // alone needs force or an elapsed interval. With both empty nothing is sent, even when forced.
    if (analytics.empty() && (state.empty() || !(force || shouldSendState())))
        return;
    Value members;
    if (!state.empty())
        members.set("gamestate", state);
    if (!analytics.empty())
        members.set("analytics", analytics);
    serverPost(playerPath("/state"), members, &BackendServer::cb_state);
}

void BackendServer::cb_state(const HttpResponse& reply)
{
    if (!succeeded(reply))
        return;
    // The stamp is set on a good reply and not on sending, so a failed upload does not start the
    // four-hour wait.
    settings().setReal(Setting::LastSentStateAt, static_cast<double>(wallClock()));
    settings().flush();
}

// Nothing is credited here. That happens in cb_receipt, with the amounts the server names in its
// reply.
void BackendServer::verifyReceipt(const std::string& receipt, const std::string& env)
{
    serverPost(playerPath("/iapverify"), Value::dictionary({{"receipt-data", receipt}, {"env", env}}),
               &BackendServer::cb_receipt);
    logEvent("Verifying Reciept", Value::dictionary({{"env", env}}));
}

void BackendServer::cb_receipt(const HttpResponse& reply)
{
    const auto parsed = bodyOf(reply);
    if (!parsed)
        return logStrangeBody(reply);
    const Value& body = *parsed;
    // Crediting needs the status "ok" and no error text. A body with both the status "ok" and an
    // error text is refused.
    if (body["error"].isText() || body["status"] != "ok") {
        return logWarning("couldn't verify receipt!  error {} status {}",
                          body["error"].isText() ? body["error"].text() : "-no-error-",
                          body["status"].isText() ? body["status"].text() : "-no-status-");
    }
    QV::QVAnalytics::sharedInstance().setAttribute("true", "marker-hasPayed");
    InAppPurchase::creditPurchase(body["coins"].toInt(), body["gems"].toInt(), body["elixirs"].toInt());
}

void BackendServer::linkFacebookAccount(const std::string& facebookId, const std::string& userToken)
{
    const Value members = Value::dictionary({{"facebook", facebookId},
                                             {"fbusertoken", userToken},
                                             {"newalias", FBManager::sharedManager().fbUserFullName()}});
    serverPost(playerPath("/update"), members, &BackendServer::cb_linkfb);
}

void BackendServer::findFriends(const std::vector<std::string>& facebookIds)
{
    const Value ids = Value::array({facebookIds.begin(), facebookIds.end()});
    // The path holds no player id, so this request does not depend on a stored one.
    serverPost("/players/vrl/find/facebook/", Value::dictionary({{"pids", ids}}), &BackendServer::cb_findfriends);
}

void BackendServer::cb_findfriends(const HttpResponse& reply)
{
    const auto body = bodyOf(reply);
    if (!body)
        return logStrangeBody(reply);
    // On this platform playerIdReceivedForFBId does nothing, so the pairs are not kept.
    for (const Value& player : (*body)["players"].elements())
        FBManager::sharedManager().playerIdReceivedForFBId(player["playerid"].text(), player["facebook"].text());
}

void BackendServer::sendGift(const std::string& recipientId, const Value& gift)
{
    serverPost(playerPath("/gift_sent"), Value::dictionary({{"to", recipientId}, {"gift", gift}}),
               &BackendServer::cb_sendgift);
}

void BackendServer::cb_sendgift(const HttpResponse& reply)
{
    if (reply.isSucceed())
        Wallet::sharedWallet().canSpendCoins(GiftCoins);
}

// The empty request is a GET by default. With no server, cb_claimgifts gets a default response,
// whose NoStatus takes it down the failure branch. Scheduling that call lets claimGifts return
// first, as it does when a real reply is awaited.
void BackendServer::claimGifts()
{
    // Whoever claims waits for an answer, so it gets one even with no server to ask.
    if (!send({}, playerPath("/gift_received"), &BackendServer::cb_claimgifts))
        scheduleOnce("no server", 0, [this] { cb_claimgifts({}); });
}

void BackendServer::cb_claimgifts(const HttpResponse& reply)
{
    if (reply.isSucceed())
        SocialManager::sharedManager().giftsClaimed();
    else
        SocialManager::sharedManager().failedToClaimGifts();
}

void BackendServer::channelStats()
{
    send({}, playerPath("/channelstats"), &BackendServer::cb_channelstats);
}

void BackendServer::cb_channelstats(const HttpResponse& reply)
{
    if (const auto body = bodyOf(reply))
        SocialManager::sharedManager().refreshChannelStats(*body);
}

void BackendServer::sharedForChannel(const std::string& channel)
{
    serverPost(playerPath("/channel"), Value::dictionary({{"channel", channel}}), &BackendServer::cb_channelshare);
}

void BackendServer::cb_channelshare(const HttpResponse& reply)
{
    const auto body = bodyOf(reply);
    if (!body)
        return;
    // The reward depends on the status, but the statistics are refreshed from any body that
    // parses.
    if ((*body)["status"] == "ok")
        SocialManager::sharedManager().gotShareReward((*body)["gems"].toInt());
    SocialManager::sharedManager().refreshChannelStats(*body);
}

void BackendServer::setPlayerID(const std::string& id)
{
    setJavaPlayerid(id);
}

void BackendServer::setPlayerID()
{
    setJavaPlayerid(storedPlayerId());
}

// The answer of send is dropped: without a server address the post goes nowhere and its handler
// never runs.
void BackendServer::serverPost(const std::string& path, const Value& members, Handler handler)
{
    send({.method = HttpRequest::Method::Post,
          .body = encodePostData(members),
          .analyticsEnabled = Analytics::getInstance().getStartRecording()},
         path, handler);
}

bool BackendServer::send(HttpRequest request, const std::string& path, Handler handler)
{
    std::string server = baseURL.empty() ? settings().getText(Setting::BackendURL) : baseURL;
    if (server.empty())
        return false;
    // The paths begin with a slash, so one at the end of the address is removed: "host/" and
    // "/players/vrl/" give "host/players/vrl/".
    if (server.ends_with('/'))
        server.pop_back();
    // This is the time of queuing. The transfer itself may start later, behind earlier requests.
    requestTime = wallClock();
    request.url = server + path;
    request.userAgent = "VRL-M1";
    // This runs for failed transfers too, on the game thread. It holds a plain pointer to this
    // object, which therefore has to outlive the request. The shared steps come before the
    // handler, so a handler already sees the new server time and an empty startedFrom.
    request.onReply = [this, handler](const HttpResponse& reply) {
        setServerTime(reply);
        toggleAnalytics(reply);
        startedFrom.clear();
        (this->*handler)(reply);
    };
    HttpClient::getInstance().send(std::move(request));
    return true;
}

void BackendServer::setServerTime(const HttpResponse& reply)
{
    // Without the header the last known time stays, or 0 if there has been none.
    if (const auto time = reply.findHeader("X-S-Time"))
        serverTime = toInt64(*time);
    else
        logInfo("COULD NOT SET SERVER TIME!");
}

} // namespace aror
