#include <gtest/gtest.h>

#include "platform/app/MainThreadQueue.h"
#include "platform/net/HttpClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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

namespace {

// A tiny HTTP server on 127.0.0.1 for the client's tests. Routes:
//   /ok /bytes /missing /big /big-chunked /slow /to-file /to-ok
// /slow answers only when the client hangs up or the server stops.
class LoopbackServer {
public:
    LoopbackServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0)
            std::abort();
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::vector<std::string> paths() {
        std::lock_guard lock(mutex_);
        return paths_;
    }
    bool saw(const std::string& path) {
        auto p = paths();
        return std::find(p.begin(), p.end(), path) != p.end();
    }

private:
    void serve() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            handle(connection);
            ::close(connection);
        }
    }

    void handle(int connection) {
        std::string request;
        char buffer[2048];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
            pollfd readable{connection, POLLIN, 0};
            if (::poll(&readable, 1, 1000) <= 0) return;
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) return;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        const std::size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        {
            std::lock_guard lock(mutex_);
            paths_.push_back(path);
        }
        if (path == "/ok") reply(connection, "200 OK", "hello, gizmaro");
        else if (path == "/bytes") reply(connection, "200 OK", std::string("\x89PNG\0\1\2\xff", 8));
        else if (path == "/missing") reply(connection, "404 Not Found", "no such page");
        else if (path == "/big") reply(connection, "200 OK", std::string(64 * 1024, 'x'));
        else if (path == "/big-chunked") replyChunked(connection, std::string(64 * 1024, 'y'));
        else if (path == "/to-file") reply(connection, "302 Found", "", "Location: file:///etc/hostname\r\n");
        else if (path == "/to-ok") reply(connection, "302 Found", "", "Location: /ok\r\n");
        else if (path == "/slow") {
            // Until the client gives up (end of stream) or the server stops.
            while (!stop_) {
                pollfd readable{connection, POLLIN, 0};
                if (::poll(&readable, 1, 20) > 0 && ::recv(connection, buffer, sizeof buffer, 0) <= 0) return;
            }
        } else reply(connection, "404 Not Found", "");
    }

    static void send(int connection, const std::string& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }
    static void reply(int connection, const std::string& status, const std::string& body,
                      const std::string& headers = "") {
        send(connection, "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                             "\r\nConnection: close\r\n" + headers + "\r\n" + body);
    }
    static void replyChunked(int connection, const std::string& body) {
        std::string out = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
        for (std::size_t at = 0; at < body.size(); at += 4096) {
            const std::string chunk = body.substr(at, 4096);
            char size[16];
            std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
            out += size + chunk + "\r\n";
        }
        send(connection, out + "0\r\n\r\n");
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<std::string> paths_;
    std::thread thread_;
};

// Drains the main-thread queue until `done` holds; false after a generous
// guard so a broken build fails instead of hanging.
template <typename Pred>
bool drainUntil(Pred done) {
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > guard) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        MainThreadQueue::instance().drain();
    }
    return true;
}

std::optional<HttpResponse> fetch(HttpClient& client, const std::string& url) {
    std::optional<HttpResponse> result;
    client.get(url, [&](const HttpResponse& r) { result = r; });
    if (!drainUntil([&] { return result.has_value(); })) ADD_FAILURE() << "no answer for " << url;
    return result;
}

class HttpClientRealThread : public testing::Test {
protected:
    void SetUp() override {
        ::setenv("no_proxy", "127.0.0.1", 1);
        MainThreadQueue::instance().clear();
    }
    void TearDown() override { MainThreadQueue::instance().clear(); }
    LoopbackServer server_;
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
        EXPECT_EQ(response->error, "");
        EXPECT_EQ(response->body, c.body);
    }
}

TEST_F(HttpClientRealThread, BodiesOverTheSizeCapFailWithNothingKept) {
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
    EXPECT_EQ(response->status, 0);
    EXPECT_FALSE(response->error.empty());
    EXPECT_TRUE(response->body.empty());
}

TEST_F(HttpClientRealThread, OtherSchemesAreRefusedAlsoThroughARedirect) {
    HttpClient client;
    const std::string port = server_.url("").substr(std::string("http://127.0.0.1").size());
    for (const std::string& url : {std::string("file:///etc/hostname"), std::string("127.0.0.1") + port + "/ok", "ftp://127.0.0.1" + port + "/ok",
                                  "gopher://127.0.0.1" + port + "/ok", server_.url("/to-file")}) {
        SCOPED_TRACE(url);
        auto response = fetch(client, url);
        ASSERT_TRUE(response);
        EXPECT_FALSE(response->ok());
        EXPECT_FALSE(response->error.empty());
        EXPECT_TRUE(response->body.empty());
    }
    EXPECT_EQ(server_.paths(), std::vector<std::string>{"/to-file"});
}

TEST_F(HttpClientRealThread, CancelledRequestNeverCallsBackAndFreesTheLine) {
    HttpClient client;
    bool slowCalled = false;
    const HttpClient::RequestId slow = client.get(server_.url("/slow"), [&](const HttpResponse&) { slowCalled = true; });
    ASSERT_TRUE(drainUntil([&] { return server_.saw("/slow"); }));
    client.cancel(slow);
    // The next request runs only once the slow one has been aborted.
    auto next = fetch(client, server_.url("/ok"));
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->ok());
    MainThreadQueue::instance().drain();
    EXPECT_FALSE(slowCalled);
    client.cancel(slow);  // already gone: ignored
}

TEST_F(HttpClientRealThread, DestroyingTheClientAbortsAndDropsEveryResult) {
    bool called = false;
    {
        HttpClient client;
        client.get(server_.url("/slow"), [&](const HttpResponse&) { called = true; });
        client.get(server_.url("/ok"), [&](const HttpResponse&) { called = true; });
        ASSERT_TRUE(drainUntil([&] { return server_.saw("/slow"); }));
    }
    MainThreadQueue::instance().drain();
    EXPECT_FALSE(called);
    EXPECT_EQ(server_.paths(), std::vector<std::string>{"/slow"});
}
