/*
 * Sends real HTTP requests to a small server on the loopback address and checks what the client
 * hands back. The client works away from the test's thread and its callbacks arrive through the
 * main thread queue, so a test must drain that queue to see an answer. The server also records the
 * paths it was asked for, which shows when a request was never sent. Redirects, the size cap, the
 * timeout, cancelling and destruction each have their test.
 */
#include <gtest/gtest.h>

#include "platform/app/MainThreadQueue.h"
#include "platform/net/HttpClient.h"
#include "support/DrainUntil.h"
#include "support/LoopbackHttpServer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using platform::HttpClient;
using platform::HttpResponse;
using platform::MainThreadQueue;
using testsupport::drainUntil;

namespace {

// Turns the callback into a return value by draining the queue until it has run. When no answer
// comes it records a failure and returns an empty optional, so callers assert the result before
// using it.
std::optional<HttpResponse> fetch(HttpClient& client, const std::string& url) {
    std::optional<HttpResponse> result;
    client.get(url, [&](const HttpResponse& r) { result = r; });
    if (!drainUntil([&] { return result.has_value(); })) ADD_FAILURE() << "no answer for " << url;
    return result;
}

class HttpClientRealThread : public testing::Test {
protected:
    // The no_proxy variable keeps a proxy set in the environment from being used for the loopback
    // address.
    void SetUp() override {
        ::setenv("no_proxy", "127.0.0.1", 1);
        MainThreadQueue::instance().clear();
        server_.route("/ok", "200 OK", "hello, gizmaro");
        // The length is given because the body holds a zero byte; without it the string would end
        // after "PNG".
        server_.route("/bytes", "200 OK", std::string("\x89PNG\0\1\2\xff", 8));
        server_.route("/missing", "404 Not Found", "no such page");
        server_.route("/big", "200 OK", std::string(64 * 1024, 'x'));
        // A chunked answer does not announce its size, so the cap has to be applied while the body
        // arrives.
        server_.routeChunked("/big-chunked", std::string(64 * 1024, 'y'));
        server_.route("/to-file", "302 Found", "", "Location: file:///etc/hostname\r\n");
        server_.route("/to-ok", "302 Found", "", "Location: /ok\r\n");
        server_.routeStall("/slow");
    }
    void TearDown() override { MainThreadQueue::instance().clear(); }
    // googletest builds a new fixture for each test, so the recorded paths start empty.
    testsupport::LoopbackHttpServer server_;
};

}  // namespace

TEST_F(HttpClientRealThread, AnswersCarryStatusAndBodyTextOrBinary) {
    HttpClient client;
    const struct {
        const char* path;
        long status;
        bool ok;
        std::string body;
    } cases[] = {
        {"/ok", 200, true, "hello, gizmaro"},
        {"/bytes", 200, true, std::string("\x89PNG\0\1\2\xff", 8)},
        {"/missing", 404, false, "no such page"},
        {"/to-ok", 200, true, "hello, gizmaro"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto response = fetch(client, server_.url(c.path));
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, c.status);
        EXPECT_EQ(response->ok(), c.ok);
        // A 404 is still a complete answer: ok() is false, yet the error text stays empty and the
        // body is kept.
        EXPECT_EQ(response->error, "");
        EXPECT_EQ(response->body, c.body);
    }
}

TEST_F(HttpClientRealThread, BodiesOverTheSizeCapFailWithNothingKept) {
    // The cap is 16384 bytes, the figure looked for in the error; both large bodies are four times
    // that.
    HttpClient client(HttpClient::Limits{.maxBytes = 16 * 1024});
    for (const char* path : {"/big", "/big-chunked"}) {
        SCOPED_TRACE(path);
        auto response = fetch(client, server_.url(path));
        ASSERT_TRUE(response);
        EXPECT_FALSE(response->ok());
        EXPECT_NE(response->error.find("larger than 16384 bytes"), std::string::npos) << response->error;
        EXPECT_TRUE(response->body.empty());
    }
    // The cap leaves smaller answers alone.
    auto small = fetch(client, server_.url("/ok"));
    ASSERT_TRUE(small);
    EXPECT_TRUE(small->ok());
}

TEST_F(HttpClientRealThread, SlowServerRunsIntoTheTimeout) {
    HttpClient client(HttpClient::Limits{.timeoutMs = 300});
    auto response = fetch(client, server_.url("/slow"));
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->ok());
    // No response line arrived before the 300 ms ran out, so there is no status to report.
    EXPECT_EQ(response->status, 0);
    EXPECT_FALSE(response->error.empty());
    EXPECT_TRUE(response->body.empty());
}

TEST_F(HttpClientRealThread, OtherSchemesAreRefusedAlsoThroughARedirect) {
    HttpClient client;
    // Cutting off the scheme and host leaves the colon and port, to put behind other schemes.
    const std::string port = server_.url("").substr(std::string("http://127.0.0.1").size());
    // An address with no scheme at all is refused as well. The last entry starts as plain HTTP and
    // is sent on to a file URL by the server.
    for (const std::string& url : {std::string("file:///etc/hostname"), std::string("127.0.0.1") + port + "/ok", "ftp://127.0.0.1" + port + "/ok",
                                  "gopher://127.0.0.1" + port + "/ok", server_.url("/to-file")}) {
        SCOPED_TRACE(url);
        auto response = fetch(client, url);
        ASSERT_TRUE(response);
        EXPECT_FALSE(response->ok());
        EXPECT_FALSE(response->error.empty());
        EXPECT_TRUE(response->body.empty());
    }
    // Only the redirecting page was requested, so the refused addresses aimed at this same port
    // never got as far as a request.
    EXPECT_EQ(server_.paths(), std::vector<std::string>{"/to-file"});
}

TEST_F(HttpClientRealThread, CancelledRequestNeverCallsBackAndFreesTheLine) {
    HttpClient client;
    bool slowCalled = false;
    const HttpClient::RequestId slow = client.get(server_.url("/slow"), [&](const HttpResponse&) { slowCalled = true; });
    // Waits until the request has reached the server, so that cancel meets one under way and not
    // one still queued.
    ASSERT_TRUE(drainUntil([&] { return server_.saw("/slow"); }));
    client.cancel(slow);
    // The next request runs only once the slow one has been aborted.
    auto next = fetch(client, server_.url("/ok"));
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->ok());
    // Gives a late callback of the cancelled request its chance to run before the flag is checked.
    MainThreadQueue::instance().drain();
    EXPECT_FALSE(slowCalled);
    client.cancel(slow);  // already gone: ignored
}

TEST_F(HttpClientRealThread, DestroyingTheClientAbortsAndDropsEveryResult) {
    // Declared outside the block, so that it outlives the client whose callbacks refer to it.
    bool called = false;
    {
        HttpClient client;
        client.get(server_.url("/slow"), [&](const HttpResponse&) { called = true; });
        client.get(server_.url("/ok"), [&](const HttpResponse&) { called = true; });
        // With the slow request under way, the second one is still waiting its turn when the
        // client is destroyed.
        ASSERT_TRUE(drainUntil([&] { return server_.saw("/slow"); }));
    }
    MainThreadQueue::instance().drain();
    EXPECT_FALSE(called);
    // The waiting request was dropped without being sent.
    EXPECT_EQ(server_.paths(), std::vector<std::string>{"/slow"});
}
