/*
 * Runs an HTTP server on its own thread for tests, matches each request to a prepared reply and
 * keeps the request for the test to read. Server threads and the test share the replies, the
 * requests and the release flag, all under one lock. The condition variable works both ways: it
 * tells the test that a request came, and a held handler that it may answer.
 */
#include "LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <thread>
#include <utility>

namespace aror {

struct LoopbackServer::State {
    httplib::Server server;
    std::thread thread;
    std::mutex lock;
    std::condition_variable changed;
    // The empty ending fits every target, so the search in replyFor() always ends. Setting a reply
    // for "" replaces the default.
    std::map<std::string, Reply> replies{{"", {}}};
    std::vector<Request> requests;
    // Never goes back to false, so after a release() later held replies go out at once too.
    bool released = false;

    Reply replyFor(std::string_view target)
    {
        // Drops one character at a time from the front, so the longest ending wins: "/a/b" is
        // tried as "/a/b", "a/b", "/b", "b" and "".
        while (!replies.contains(std::string(target)))
            target.remove_prefix(1);
        return replies[std::string(target)];
    }

    void serve(const httplib::Request& request, const std::string& body, httplib::Response& response)
    {
        std::unique_lock guard(lock);
        // A copy, since the wait below gives up the lock and answer() may then replace the entry.
        const Reply reply = replyFor(request.target);
        requests.push_back({request.method, request.target, {request.headers.begin(), request.headers.end()}, body});
        // Comes before the wait, so that waitForRequest() also sees a request whose reply is held.
        changed.notify_all();
        changed.wait(guard, [&] { return reply.delivery != Reply::Delivery::Held || released; });

        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        if (reply.delivery != Reply::Delivery::CutOff)
            return response.set_content(reply.body, "application/json");
        // Promises 100 bytes more than it sends. Returning false then ends the transfer, and the
        // client is left with a body that is too short.
        response.set_content_provider(reply.body.size() + 100, "application/json", [reply](auto, auto, auto& sink) {
            sink.write(reply.body.data(), reply.body.size());
            return false;
        });
    }
};

std::string LoopbackServer::Request::header(const std::string& name) const
{
    // This map compares names with their case, unlike the library's own headers. A missing header
    // gives an empty string.
    const auto entry = headers.find(name);
    return entry == headers.end() ? "" : entry->second;
}

std::string LoopbackServer::Request::data() const
{
    // Skips the five characters of "data=" and reads a plus sign as a space, as forms write it.
    return body.starts_with("data=") ? httplib::detail::decode_url(body.substr(5), true) : "";
}

LoopbackServer::LoopbackServer() : state(std::make_unique<State>())
{
    // Keeps clients that honour this variable from sending local requests through a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    state->server.Get(".*", [this](const auto& request, auto& response) { state->serve(request, "", response); });
    // Read by hand, because the library would refuse a form as long as a saved game.
    state->server.Post(
        ".*", [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            std::string body;
            read([&body](const char* bytes, std::size_t length) { return !body.append(bytes, length).empty(); });
            state->serve(request, body, response);
        });
    // Binding comes before the thread starts, so the port is already known and the address
    // complete.
    address = fmt::format("http://127.0.0.1:{}", state->server.bind_to_any_port("127.0.0.1"));
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    // Without this wait, a destructor that follows at once could call stop() before the server
    // runs.
    while (!state->server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    // Must come first: a handler still waiting on a held reply would keep the server from
    // finishing, and join() would never return.
    release();
    state->server.stop();
    state->thread.join();
}

void LoopbackServer::answer(const std::string& ending, Reply reply)
{
    const std::lock_guard guard(state->lock);
    state->replies[ending] = std::move(reply);
}

void LoopbackServer::release()
{
    const std::lock_guard guard(state->lock);
    state->released = true;
    state->changed.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::takeRequests()
{
    const std::lock_guard guard(state->lock);
    return std::exchange(state->requests, {});
}

std::vector<std::string> LoopbackServer::takeTargets()
{
    std::vector<std::string> targets;
    // Takes the whole requests and keeps only their targets, so a takeRequests() afterwards does
    // not see them again.
    for (const Request& request : takeRequests())
        targets.push_back(request.target);
    return targets;
}

void LoopbackServer::waitForRequest()
{
    std::unique_lock guard(state->lock);
    // Returns at once if a request has not been taken yet, and has no time limit.
    state->changed.wait(guard, [this] { return !state->requests.empty(); });
}

} // namespace aror
