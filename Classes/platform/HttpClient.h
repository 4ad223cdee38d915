#pragma once

#include "Prelude.h"

#include <map>

namespace aror {

struct HttpResponse {
    static constexpr int NoStatus = -1;

    // NoStatus when the transfer did not complete.
    int responseCode = NoStatus;
    // Those of the last reply after any redirects, by their names as received.
    std::map<std::string, std::string> headers;
    std::string body;
    std::string error;

    bool isSucceed() const { return responseCode == 200; }
    // Ignores the case of the name.
    std::optional<std::string> findHeader(std::string_view name) const;
};

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::string body;
    std::string userAgent;
    bool analyticsEnabled = false;
    std::function<void(const HttpResponse&)> onReply;
};

// Performs requests one after the other on a worker thread, so that none holds up a frame. Replies reach their
// handlers on the game thread, at most one a frame.
class HttpClient : public Object {
public:
    static HttpClient& getInstance();

    void send(HttpRequest request);

    // Blocks until every reply only waits for its frame. For runs that have to be repeatable.
    void waitForReplies();
    // Stops the worker, even in mid-transfer, and drops what is outstanding. It also happens when the process exits.
    void shutDown();

    // Leaves letters, digits and "-._~" as they are.
    static std::string percentEncode(std::string_view text);

private:
    class Worker;

    void dispatchReply();

    Ref<Worker> worker;
    // In the order of the requests, which is that of the replies.
    std::vector<std::function<void(const HttpResponse&)>> waitingHandlers;
};

} // namespace aror
