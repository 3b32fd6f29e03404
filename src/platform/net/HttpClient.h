#pragma once

#include "platform/app/BackgroundTasks.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// What a GET brought back.
struct HttpResponse {
    long status = 0;     // HTTP status; 0 when no answer came
    std::string body;    // the bytes received, text or binary; empty on error
    std::string error;   // empty when the transfer completed
    // Completed with a 2xx status.
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

// HTTP GET on a background thread (libcurl), one request at a time in the
// order asked. Only http and https are spoken, redirects included; there is
// a total time limit and a size cap. The result is handed to the main
// thread through MainThreadQueue. Destroying the client cancels whatever is
// pending, aborts the transfer in progress and joins the thread; no callback
// runs after that. Own one for as long as requests may be made.
class HttpClient {
public:
    struct Limits {
        long timeoutMs = 15000;         // whole transfer
        long connectTimeoutMs = 10000;  // connection set-up
        std::size_t maxBytes = 8u << 20;  // larger bodies fail
    };
    using RequestId = std::uint64_t;
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    explicit HttpClient(Limits limits);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Main thread. Queues a GET; `done` later runs on the main thread with
    // the response (errors included), unless the request is cancelled.
    RequestId get(const std::string& url, Callback done);
    // Main thread. The request's callback will not run; a transfer in
    // progress is aborted. Unknown or finished ids are ignored.
    void cancel(RequestId id);

    const Limits& limits() const { return limits_; }

private:
    struct Shared;

    HttpResponse fetch(RequestId id, const std::string& url);

    Limits limits_;
    std::shared_ptr<Shared> shared_;
    RequestId lastId_ = 0;
    // Last, so gone first: the transfer in progress stops before anything it uses.
    BackgroundTasks transfers_;
};

}  // namespace platform
