#pragma once

#include "platform/HttpClient.h"

namespace aror {

// The client of the game's own server: it registers the player, reports each start, uploads the saved game, and
// carries gifts and shares. A failed request is logged and dropped. docs/backend.md describes the protocol.
class BackendServer : public Object {
public:
    // What a gift holds, and costs its sender.
    static constexpr int GiftCoins = 100;

    static BackendServer& sharedBackend();

    // Scheme and host, in place of the stored setting. With neither, no request is sent.
    void setBaseURL(std::string url) { baseURL = std::move(url); }

    // Registers the player, or reports the start of one who is registered.
    void initialize();
    void registerWithServer();
    // The origin is "start" or "frombg". The next reply of any kind clears it.
    void setStartedFrom(std::string origin) { startedFrom = std::move(origin); }
    const std::string& getStartedFrom() const { return startedFrom; }
    void pingServerOnStartup();

    // An empty text is left out. The state alone goes up at most once in four hours, unless forced.
    void sendState(const std::string& state, const std::string& analytics = "", bool force = false);
    void verifyReceipt(const std::string& receipt, const std::string& env);
    void linkFacebookAccount(const std::string& facebookId, const std::string& userToken);
    void findFriends(const std::vector<std::string>& facebookIds);
    void sendGift(const std::string& recipientId, const Value& gift);
    void claimGifts();
    void channelStats();
    void sharedForChannel(const std::string& channel);

    // Tells the Java layer that id, or the stored one.
    void setPlayerID(const std::string& id);
    void setPlayerID();

    std::int64_t getServerTime() const { return serverTime; }
    std::int64_t getRequestTime() const { return requestTime; }

private:
    using Handler = void (BackendServer::*)(const HttpResponse&);

    void serverPost(const std::string& path, const Value& members, Handler handler);
    // Answers whether there is a server to send it to.
    bool send(HttpRequest request, const std::string& path, Handler handler);
    void setServerTime(const HttpResponse& reply);

    void cb_registered(const HttpResponse& reply);
    void cb_pinged(const HttpResponse& reply);
    void cb_receipt(const HttpResponse& reply);
    void cb_state(const HttpResponse& reply);
    void cb_linkfb(const HttpResponse& /*reply*/) {}
    void cb_findfriends(const HttpResponse& reply);
    void cb_sendgift(const HttpResponse& reply);
    void cb_claimgifts(const HttpResponse& reply);
    void cb_channelstats(const HttpResponse& reply);
    void cb_channelshare(const HttpResponse& reply);

    std::string baseURL;
    std::string startedFrom;
    std::int64_t serverTime = 0;
    std::int64_t requestTime = 0;
};

} // namespace aror
