/*
 * Queues requests for one worker thread and brings the replies back to the game thread. send
 * splits a request: its handler joins waitingHandlers and the rest goes to the Worker, whose run
 * method performs the transfers in order. dispatchReply then gives one reply at a time to the
 * oldest handler. Only the order pairs them, so each request performed must yield exactly one
 * reply.
 */
#include "platform/HttpClient.h"

#include "platform/HttpTransfer.h"

#include <curl/curl.h>
#include <strings.h>

#include <condition_variable>
#include <deque>
#include <thread>
#include <utility>

namespace aror {

// The thread, and the two queues that are all it shares with the game.
class HttpClient::Worker {
public:
    void push(HttpRequest request)
    {
        const std::lock_guard guard(lock);
        requests.push_back(std::move(request));
        changed.notify_all();
    }

    std::optional<HttpResponse> takeReply()
    {
        const std::lock_guard guard(lock);
        if (replies.empty())
            return std::nullopt;
        HttpResponse reply = std::move(replies.front());
        replies.pop_front();
        return reply;
    }

    void waitUntilIdle()
    {
        std::unique_lock guard(lock);
        // No requests left means that their replies are queued, because run moves from one queue
        // to the other under a single hold of the lock.
        changed.wait(guard, [this] { return requests.empty(); });
    }

private:
    // A request stays in its queue until its reply is in the other.
    void run(const std::stop_token& stop)
    {
        std::unique_lock guard(lock);
        // The wait answers whether requests remain even when it ends by a stop, hence the second
        // test.
        while (changed.wait(guard, stop, [this] { return !requests.empty(); }) && !stop.stop_requested()) {
            // The reference holds while the lock is released: adding to the back of a deque moves
            // no element, and only this thread removes the front.
            const HttpRequest& request = requests.front();
            guard.unlock();
            HttpResponse reply = performTransfer(request, stop);
            guard.lock();
            requests.pop_front();
            replies.push_back(std::move(reply));
            changed.notify_all();
        }
    }

    std::mutex lock;
    std::condition_variable_any changed;
    std::deque<HttpRequest> requests;
    std::deque<HttpResponse> replies;
    // Declared last, so that the thread starts after the lock and queues exist and is joined
    // before they go.
    std::jthread thread{[this](const std::stop_token& stop) { run(stop); }};
};

std::optional<std::string> HttpResponse::findHeader(std::string_view name) const
{
    for (const auto& [key, value] : headers)
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0)
            return value;
    return std::nullopt;
}

HttpClient& HttpClient::getInstance()
{
    return singleton<HttpClient>();
}

void HttpClient::send(HttpRequest request)
{
    // The first send starts the worker, as does the first one after shutDown.
    if (!worker) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        worker = std::make_shared<Worker>();
        std::atexit([] { getInstance().shutDown(); });
    }
    // The handler stays on this thread, with whatever it has captured.
    waitingHandlers.push_back(std::exchange(request.onReply, nullptr));
    worker->push(std::move(request));
    schedule(&HttpClient::dispatchReply);
}

void HttpClient::waitForReplies()
{
    if (worker)
        worker->waitUntilIdle();
}

void HttpClient::shutDown()
{
    worker.reset();
    waitingHandlers.clear();
    unscheduleAll();
}

void HttpClient::dispatchReply()
{
    const auto reply = worker->takeReply();
    if (!reply)
        return;
    // The handler is taken out and the schedule settled before it runs, since it may send a
    // request that adds to both.
    const auto handler = std::move(waitingHandlers.front());
    waitingHandlers.erase(waitingHandlers.begin());
    if (waitingHandlers.empty())
        unscheduleAll();
    if (handler)
        handler(*reply);
}

std::string HttpClient::percentEncode(std::string_view text)
{
    // curl_easy_escape takes a length of 0 as a request to measure the text itself, which a view
    // need not allow.
    if (text.empty())
        return {};
    const Ref<char> encoded(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : "";
}

} // namespace aror
