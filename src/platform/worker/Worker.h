#pragma once

#include "platform/worker/Channel.h"
#include "platform/worker/Message.h"

#include <any>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace platform {

// A background worker: an entry function that runs once on the worker's side
// and usually starts listening on one inbound channel; the worker then handles
// each message as it arrives. Objects are handed over as named shared
// properties before start. The destructor stops the worker and joins its
// thread.
//
// Mode::Inline runs the entry inside start() and every message inside the
// send that delivers it, on the caller's thread: the same program, stepped
// deterministically, for tests.
class Worker {
public:
    enum class Mode { Thread, Inline };
    using Entry = std::function<void(Worker&)>;
    using Handler = std::function<void(Message&)>;

    explicit Worker(Entry entry, Mode mode = Mode::Thread);
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    Mode mode() const { return mode_; }

    // Main side, before start().
    template <class T>
    void setSharedProperty(const std::string& name, std::shared_ptr<T> value) {
        if (started_) {
            throw std::logic_error("Worker: shared properties are set before start");
        }
        properties_[name] = std::move(value);
    }
    void start();
    // Closes the inbound channel and waits for the worker to finish.
    void stop();
    // Main side: returns once the worker has handled every message sent to
    // it so far (at once in Inline mode, where sends are handled as made).
    void waitIdle();

    // Worker side. Throws std::out_of_range for a missing name and
    // std::bad_any_cast for a value of another type.
    template <class T>
    std::shared_ptr<T> sharedProperty(const std::string& name) const {
        const auto found = properties_.find(name);
        if (found == properties_.end()) {
            throw std::out_of_range("Worker: no shared property " + name);
        }
        return std::any_cast<std::shared_ptr<T>>(found->second);
    }
    // Handles every message of `inbound` with `handler` from now on.
    void listen(std::shared_ptr<Channel> inbound, Handler handler);

private:
    void run();
    void drainInline();

    Entry entry_;
    Mode mode_;
    std::map<std::string, std::any> properties_;
    bool started_ = false;

    std::mutex mutex_;  // guards inbound_, stopping_ and finished_ between the two sides
    std::condition_variable listening_;
    std::shared_ptr<Channel> inbound_;
    bool stopping_ = false;
    bool finished_ = false;  // the thread's run is over
    Handler handler_;
    bool draining_ = false;
    std::thread thread_;
};

}  // namespace platform
