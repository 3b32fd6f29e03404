/*
 * Each GET runs as one blocking curl transfer in a job on transfers_, and its result travels back
 * as a closure for the main thread. get() puts the id in pending and posts the job, which calls
 * fetch() and wraps the response. cancel() moves an id from pending to cancelled, and the curl
 * progress callback polls that set, so a running transfer ends early. Whichever side handles a
 * cancelled id last, job or closure, takes it out of the set again.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <set>

namespace platform {

// What the main thread and the transfers share: a result finds its request
// no longer pending when it was cancelled, and drops itself.
struct HttpClient::Shared {
    std::set<RequestId> pending;  // main thread only
    std::mutex mutex;
    std::set<RequestId> cancelled;  // read by the worker to abort
    std::atomic<bool> stopping{false};

    bool isCancelled(RequestId id) {
        std::lock_guard lock(mutex);
        return cancelled.count(id) != 0;
    }
};

namespace {

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

struct Transfer {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    std::function<bool()> aborted;
};

// Called by curl for each piece of the body. The cap is inclusive: with maxBytes 8388608 a body of
// exactly that size is kept, and one byte more fails the transfer.
std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0;  // makes curl fail with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// A non-zero return makes curl stop with CURLE_ABORTED_BY_CALLBACK. curl also calls this while no
// data moves, so a stalled transfer can be cancelled too.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    return transfer->aborted() ? 1 : 0;
}

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpClient::HttpClient() : HttpClient(Limits{}) {}

HttpClient::HttpClient(Limits limits) : limits_(limits), shared_(std::make_shared<Shared>()) { initialiseCurlOnce(); }

// The flag is set before the members are destroyed, so the running transfer ends at its next
// progress call instead of lasting until its time limit.
HttpClient::~HttpClient() { shared_->stopping = true; }

HttpClient::RequestId HttpClient::get(const std::string& url, Callback done) {
    const RequestId id = ++lastId_;
    shared_->pending.insert(id);
    transfers_.post([this, id, url, done = std::move(done)]() -> std::function<void()> {
        Shared& shared = *shared_;
        // A request cancelled while it waited in the queue is never fetched.
        if (!shared.isCancelled(id)) {
            HttpResponse response = fetch(id, url);
            // When stopping, the response is dropped and the job falls through to the clean-up
            // below.
            if (!shared.stopping)
                return [&shared, id, done, response = std::move(response)] {
                    if (shared.pending.erase(id) == 0) {  // cancelled after it finished
                        std::lock_guard lock(shared.mutex);
                        shared.cancelled.erase(id);
                        return;
                    }
                    // The id has left pending by now, so calling cancel(id) from inside the
                    // callback does nothing. An empty callback is allowed.
                    if (done) done(response);
                };
        }
        std::lock_guard lock(shared.mutex);
        shared.cancelled.erase(id);
        return {};
    });
    return id;
}

void HttpClient::cancel(RequestId id) {
    // Only a pending id goes on to cancelled. Unknown, finished or twice cancelled ids would have
    // no job or closure left to remove them, and the set would grow.
    if (shared_->pending.erase(id) == 0) return;
    std::lock_guard lock(shared_->mutex);
    shared_->cancelled.insert(id);
}

HttpResponse HttpClient::fetch(RequestId id, const std::string& url) {
    HttpResponse response;
    // curl would guess a scheme for a bare host name; only explicit
    // http and https addresses are fetched.
    std::string scheme = url.substr(0, url.find("://"));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    // Without "://" the substr above returns the whole text, so a url of just "http" would pass as
    // a scheme; the npos test rejects it.
    if (url.find("://") == std::string::npos || (scheme != "http" && scheme != "https")) {
        response.error = "not an http or https address: " + url;
        return response;
    }
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) {
        response.error = "cannot start a transfer";
        return response;
    }
    Transfer transfer;
    transfer.maxBytes = limits_.maxBytes;
    Shared* shared = shared_.get();
    transfer.aborted = [shared, id] { return shared->stopping.load() || shared->isCancelled(id); };
    // Starts empty, so an empty text after the transfer means curl wrote no details and the
    // general message for the code is used.
    char errorText[CURL_ERROR_SIZE] = {};

    CURL* e = easy.get();
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limits_.timeoutMs);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
    // This stops a transfer early when the server announces its size; onData() covers bodies of
    // unannounced length.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &transfer);
    // Progress calls are off by default in curl; without this line onProgress() would never run.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "gizmaro");

    const CURLcode code = curl_easy_perform(e);
    // Read after failures too, so a 200 whose body broke the cap has both a status and an error. A
    // 404 counts as completed here: its body is kept, error stays empty and ok() is false.
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &response.status);
    if (code == CURLE_OK) {
        response.body = std::move(transfer.body);
        return response;
    }
    // tooLarge is tested first because curl reports that case only as a write error.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        response.error = "response larger than " + std::to_string(limits_.maxBytes) + " bytes";
    else if (code == CURLE_ABORTED_BY_CALLBACK)
        response.error = "cancelled";
    else
        response.error = errorText[0] ? errorText : curl_easy_strerror(code);
    return response;
}

}  // namespace platform
