/*
 * Answers HTTP requests from a background thread, so that tests can use a real socket. The thread
 * takes a connection, reads the request head, records the path, looks up the reply, sends it and
 * closes the connection. The test side fills the routes and reads the recorded paths under the
 * same mutex as the thread. A path has to be routed before the client asks for it, since an
 * unknown one gets a 404 at once.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// A tiny HTTP server on 127.0.0.1 (an ephemeral port) for the tests: one
// connection at a time, each path answered as routed (404 otherwise), every
// request path recorded in order.
class LoopbackHttpServer {
public:
    LoopbackHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port; getsockname below reads back which one, in
        // network byte order.
        address.sin_port = 0;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0)
            std::abort();
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, when the socket already listens and port_ is set, so a client may connect
        // as soon as the constructor returns.
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackHttpServer() {
        // The flag goes first, or join would not return; the socket is closed after the join
        // because serve() polls it until then.
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // `path` answers with `status` (e.g. "200 OK"), extra header lines
    // (each ending in \r\n) and `body`.
    void route(const std::string& path, const std::string& status, const std::string& body,
               const std::string& headers = "") {
        set(path, Reply{status, body, headers, false, false});
    }
    void routeChunked(const std::string& path, const std::string& body) { set(path, Reply{"200 OK", body, "", true, false}); }
    // `path` never answers: the server waits until the client hangs up.
    void routeStall(const std::string& path) { set(path, Reply{"", "", "", false, true}); }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string url(const std::string& path) const { return base() + path; }
    std::vector<std::string> paths() {
        std::lock_guard lock(mutex_);
        return paths_;
    }
    // Stalled requests whose client has not hung up yet.
    int stalled() const { return stalled_; }
    bool saw(const std::string& path) {
        auto p = paths();
        return std::find(p.begin(), p.end(), path) != p.end();
    }

private:
    struct Reply {
        std::string status;
        std::string body;
        std::string headers;
        bool chunked;
        bool stall;
    };

    // Routing a path again replaces its earlier reply.
    void set(const std::string& path, Reply reply) {
        std::lock_guard lock(mutex_);
        routes_[path] = std::move(reply);
    }

    void serve() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            // The 20 ms limit brings the loop back to stop_ when no client comes.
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
        // Reads up to the blank line that ends the head. A client that hangs up or stays silent
        // for 1000 ms before that is dropped, with no reply and no recorded path.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
            pollfd readable{connection, POLLIN, 0};
            if (::poll(&readable, 1, 1000) <= 0) return;
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) return;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        const std::size_t start = request.find(' ') + 1;
        // "GET /a?x=1 HTTP/1.1" gives start 4 and path "/a?x=1": the query stays in, so the route
        // must include it.
        const std::string path = request.substr(start, request.find(' ', start) - start);
        Reply reply{"404 Not Found", "", "", false, false};
        {
            // The path is recorded before the reply goes out, so a client holding its answer can
            // already find it in paths(). The reply is copied to keep the lock off during sending.
            std::lock_guard lock(mutex_);
            paths_.push_back(path);
            if (auto it = routes_.find(path); it != routes_.end()) reply = it->second;
        }
        if (reply.stall) {
            // Until the client gives up (end of stream) or the server stops.
            ++stalled_;
            // Bytes that still arrive are read and dropped. Other clients wait meanwhile, as this
            // is the only serving thread.
            while (!stop_) {
                pollfd readable{connection, POLLIN, 0};
                if (::poll(&readable, 1, 20) > 0 && ::recv(connection, buffer, sizeof buffer, 0) <= 0) break;
            }
            --stalled_;
            return;
        }
        if (reply.chunked) {
            std::string out = "HTTP/1.1 " + reply.status + "\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n" +
                              reply.headers + "\r\n";
            // A body of 5000 bytes goes out as chunks of 4096 and 904, with the sizes written in
            // hex as 1000 and 388. An empty body skips the loop and sends just the closing zero
            // chunk.
            for (std::size_t at = 0; at < reply.body.size(); at += 4096) {
                const std::string chunk = reply.body.substr(at, 4096);
                char size[16];
                std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
                out += size + chunk + "\r\n";
            }
            send(connection, out + "0\r\n\r\n");
            return;
        }
        send(connection, "HTTP/1.1 " + reply.status + "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                             "\r\nConnection: close\r\n" + reply.headers + "\r\n" + reply.body);
    }

    static void send(int connection, const std::string& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
            // that would end the test process. A partial send continues from `sent`.
            const ssize_t n = ::send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> stalled_{0};
    std::mutex mutex_;
    std::map<std::string, Reply> routes_;
    std::vector<std::string> paths_;
    std::thread thread_;
};

}  // namespace testsupport
