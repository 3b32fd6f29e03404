/*
 * Runs an entry function that calls listen() to name an inbound channel and its handler. In Thread
 * mode, run() calls the entry and then handles messages until the channel closes; in Inline mode,
 * the channel's hook handles them on the sender's thread. mutex_ guards the channel pointer and
 * the stop and finish flags shared between start-up, waiting and stopping.
 */
#include "platform/worker/Worker.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace platform {

Worker::Worker(Entry entry, Mode mode) : entry_(std::move(entry)), mode_(mode) {}

// A std::thread destroyed while joinable ends the program, so stop() joins it first.
Worker::~Worker() { stop(); }

void Worker::start() {
    if (started_) {
        return;
    }
    started_ = true;
    if (mode_ == Mode::Thread) {
        thread_ = std::thread([this] { run(); });
    } else {
        entry_(*this);
    }
}

void Worker::run() {
    try {
        entry_(*this);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "worker: start-up failed: %s\n", e.what());
    }
    std::shared_ptr<Channel> inbound;
    {
        // Copied under the lock so that the blocking receive below runs without holding mutex_.
        std::lock_guard lock(mutex_);
        inbound = inbound_;
    }
    if (inbound) {
        Message message;
        while (inbound->receive(message)) {
            try {
                handler_(message);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "worker: message %d not handled: %s\n", message.code, e.what());
            }
            // Reached after a logged failure too, so one bad message does not keep waitIdle()
            // blocked.
            inbound->taskDone();
        }
    }
    // What the handler owns is released on the worker's own thread.
    handler_ = nullptr;
    {
        std::lock_guard lock(mutex_);
        // Releases a waitIdle() caller when the entry ended without ever listening.
        finished_ = true;
    }
    listening_.notify_all();
}

void Worker::listen(std::shared_ptr<Channel> inbound, Handler handler) {
    handler_ = std::move(handler);
    {
        std::lock_guard lock(mutex_);
        inbound_ = inbound;
        // stop() may have run before there was a channel to close; without this, the thread would
        // wait in receive() and the join would never return.
        if (stopping_) {
            inbound->close();
        }
    }
    listening_.notify_all();
    if (mode_ == Mode::Inline) {
        inbound->setDeliveryHook([this] { drainInline(); });
        // Handles what was sent before the hook was in place.
        drainInline();
    }
}

void Worker::drainInline() {
    // A handler that sends on its own inbound channel is served by the outer loop.
    if (draining_ || !handler_) {
        return;
    }
    struct Guard {
        bool& flag;
        // Resets the flag even if the handler throws, or later sends would no longer be handled.
        ~Guard() { flag = false; }
    } guard{draining_};
    draining_ = true;
    Message message;
    while (inbound_ && inbound_->tryReceive(message)) {
        struct Done {
            Channel& channel;
            // Marks the message finished on a throw as well; the exception itself travels on to
            // the sender.
            ~Done() { channel.taskDone(); }
        } done{*inbound_};
        handler_(message);
    }
}

// Must not be called from the handler: its own message is still unfinished, so the wait would not
// end unless the channel closed.
void Worker::waitIdle() {
    if (mode_ != Mode::Thread || !started_) {
        return;
    }
    std::shared_ptr<Channel> inbound;
    {
        // Until the entry listens, what was sent waits in the channel.
        std::unique_lock lock(mutex_);
        listening_.wait(lock, [this] { return inbound_ || finished_; });
        inbound = inbound_;
    }
    if (inbound) {
        inbound->waitDone();
    }
}

void Worker::stop() {
    std::shared_ptr<Channel> inbound;
    {
        std::lock_guard lock(mutex_);
        // Set under the same lock that listen() uses, so either this call sees the channel or
        // listen() sees the flag.
        stopping_ = true;
        inbound = inbound_;
    }
    if (inbound) {
        // The hook captures this worker, so it is removed while the worker still exists.
        inbound->setDeliveryHook(nullptr);
        inbound->close();
    }
    if (thread_.joinable()) {
        // A message being handled is finished first; those still queued are not handled.
        thread_.join();
    }
    if (mode_ == Mode::Inline) {
        handler_ = nullptr;
    }
}

}  // namespace platform
