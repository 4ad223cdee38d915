/*
 * Drives the shared HTTP client against a loopback server. Transfers run in the background, and a
 * finished reply waits until a director step hands it to its callback. Tests therefore wait for
 * the transfer first and then step a frame, or leave out the step to show that nothing has arrived
 * yet.
 */
#include "platform/HttpClient.h"

#include "LoopbackServer.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace aror {
namespace {

using Delivery = LoopbackServer::Reply::Delivery;
using testing::ElementsAre;

class HttpClientTest : public testing::Test {
protected:
    void send(const std::string& url)
    {
        client.send({.url = url, .onReply = [this](const HttpResponse& reply) { replies.push_back(reply); }});
    }

    // Makes one request look synchronous. The step is needed because waiting alone does not run
    // the callback, and without a reply there would be no last element to return.
    HttpResponse get(const std::string& url)
    {
        send(url);
        client.waitForReplies();
        director().step(0);
        return replies.back();
    }

    LoopbackServer server;
    HttpClient& client = HttpClient::getInstance();
    std::vector<HttpResponse> replies;
};

TEST_F(HttpClientTest, HandsOverOneReplyAFrameInOrder)
{
    server.answer("/first", {.body = "1"});
    send(server.url() + "/first");
    send(server.url() + "/second");
    client.waitForReplies();
    EXPECT_THAT(server.takeTargets(), ElementsAre("/first", "/second"));
    // Both transfers are finished, yet no callback may run before a frame does.
    EXPECT_TRUE(replies.empty());

    // Each step hands over a single reply, so the second needs another frame.
    director().step(0);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].body, "1");
    director().step(0);
    EXPECT_EQ(replies.size(), 2u);
}

TEST_F(HttpClientTest, OnlyStatus200SucceedsButEveryReplyCanBeRead)
{
    for (const int status : {200, 201, 404, 500}) {
        // The second header breaks into two lines, "A:b" and "C: d: e". A name ends at a colon
        // followed by a space, so "A:b" is a whole name without a value. Names match in any case,
        // and the body's line ending shrinks to a newline.
        server.answer("", {.body = "line\r\n", .status = status, .headers = {{"x-s-time", "7"}, {"A:b\r\nC", "d: e"}}});
        const HttpResponse reply = get(server.url());
        EXPECT_EQ(reply.isSucceed(), status == 200);
        EXPECT_EQ(reply.responseCode, status);
        EXPECT_EQ(reply.body, "line\n");
        EXPECT_EQ(reply.findHeader("X-S-Time"), "7");
        EXPECT_EQ(reply.findHeader("A"), std::nullopt);
        EXPECT_EQ(reply.findHeader("A:b"), "");
        EXPECT_EQ(reply.findHeader("C"), "d: e");
    }
}

TEST_F(HttpClientTest, ARedirectLeavesOnlyTheLastReply)
{
    // Headers are gathered per reply, so those of the redirect must not show up in the final one.
    server.answer("/old", {.body = "moved", .status = 302, .headers = {{"Location", "/new"}, {"X-Old", "1"}}});
    server.answer("/new", {.body = "here", .headers = {{"X-New", "2"}}});
    const HttpResponse reply = get(server.url() + "/old");
    EXPECT_EQ(reply.body, "here");
    EXPECT_EQ(reply.findHeader("X-New"), "2");
    EXPECT_EQ(reply.findHeader("X-Old"), std::nullopt);
}

TEST_F(HttpClientTest, ABrokenTransferHasNoStatusAndItsOwnError)
{
    server.answer("/cut", {.delivery = Delivery::CutOff});
    server.answer("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    server.answer("/ftp", {.status = 302, .headers = {{"Location", "ftp://127.0.0.1:1/"}}});
    // A redirect to ftp and a file address both fail on the protocol, so neither is ever fetched.
    const std::pair<std::string, const char*> cases[]{
        {LoopbackServer::RefusingURL, "connect"}, {server.url() + "/cut", "remaining"},
        {server.url() + "/loop", "redirects"},    {server.url() + "/ftp", "Protocol"},
        {"file:///etc/passwd", "Protocol"},
    };
    for (const auto& [url, error] : cases) {
        const HttpResponse reply = get(url);
        EXPECT_EQ(reply.responseCode, HttpResponse::NoStatus) << url;
        EXPECT_THAT(reply.error, testing::HasSubstr(error)) << url;
    }
    // A complete reply with a bad status keeps its code and gets an error text made from it.
    server.answer("", {.status = 500});
    EXPECT_EQ(get(server.url()).error, "status 500");
}

// The server never answers: a worker that sat out the transfer's minute would be ended by the alarm.
TEST_F(HttpClientTest, ShutsDownInMidTransfer)
{
    server.answer("/held", {.delivery = Delivery::Held});
    send(server.url() + "/held");
    send(server.url() + "/queued");
    // Without this the shutdown could come before the first transfer has begun.
    server.waitForRequest();
    alarm(45);
    client.shutDown();
    alarm(0);
    // A frame after the shutdown must not deliver anything, and the queued request must never have
    // left.
    director().step(0);
    EXPECT_TRUE(replies.empty());
    EXPECT_THAT(server.takeTargets(), ElementsAre("/held"));
}

} // namespace
} // namespace aror
