#include "platform/net/HttpClient.h"

#include "platform/app/MainThreadQueue.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <atomic>
#include <set>

namespace platform {

// State that outlives the client for results already posted: they find it
// gone, or find their request no longer pending, and drop themselves.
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

HttpClient::HttpClient(Limits limits) : limits_(limits), shared_(std::make_shared<Shared>()) {
    initialiseCurlOnce();
    thread_ = std::thread([this] { run(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    shared_->stopping = true;
    wake_.notify_all();
    thread_.join();
}

HttpClient::RequestId HttpClient::get(const std::string& url, Callback done) {
    RequestId id;
    {
        std::lock_guard lock(mutex_);
        id = ++lastId_;
        queue_.push_back(Job{id, url, std::move(done)});
    }
    shared_->pending.insert(id);
    wake_.notify_one();
    return id;
}

void HttpClient::cancel(RequestId id) {
    if (shared_->pending.erase(id) == 0) return;
    std::lock_guard lock(shared_->mutex);
    shared_->cancelled.insert(id);
}

void HttpClient::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        if (shared_->isCancelled(job.id)) {
            std::lock_guard lock(shared_->mutex);
            shared_->cancelled.erase(job.id);
            continue;
        }
        HttpResponse response = fetch(job);
        {
            std::lock_guard lock(shared_->mutex);
            shared_->cancelled.erase(job.id);
        }
        if (shared_->stopping) return;
        std::weak_ptr<Shared> weak = shared_;
        MainThreadQueue::instance().post(
            [weak, id = job.id, done = std::move(job.done), response = std::move(response)] {
                std::shared_ptr<Shared> shared = weak.lock();
                if (!shared) return;  // client gone
                if (shared->pending.erase(id) == 0) {  // cancelled after it finished
                    std::lock_guard lock(shared->mutex);
                    shared->cancelled.erase(id);
                    return;
                }
                if (done) done(response);
            });
    }
}

HttpResponse HttpClient::fetch(const Job& job) {
    HttpResponse response;
    // curl would guess a scheme for a bare host name; only explicit
    // http and https addresses are fetched.
    std::string scheme = job.url.substr(0, job.url.find("://"));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (job.url.find("://") == std::string::npos || (scheme != "http" && scheme != "https")) {
        response.error = "not an http or https address: " + job.url;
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
    transfer.aborted = [shared, id = job.id] { return shared->stopping.load() || shared->isCancelled(id); };
    char errorText[CURL_ERROR_SIZE] = {};

    CURL* e = easy.get();
    curl_easy_setopt(e, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limits_.timeoutMs);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "gizmaro");

    const CURLcode code = curl_easy_perform(e);
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &response.status);
    if (code == CURLE_OK) {
        response.body = std::move(transfer.body);
        return response;
    }
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        response.error = "response larger than " + std::to_string(limits_.maxBytes) + " bytes";
    else if (code == CURLE_ABORTED_BY_CALLBACK)
        response.error = "cancelled";
    else
        response.error = errorText[0] ? errorText : curl_easy_strerror(code);
    return response;
}

}  // namespace platform
