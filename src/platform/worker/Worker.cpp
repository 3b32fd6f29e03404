#include "platform/worker/Worker.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace platform {

Worker::Worker(Entry entry, Mode mode) : entry_(std::move(entry)), mode_(mode) {}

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
        }
    }
    // What the handler owns is released on the worker's own thread.
    handler_ = nullptr;
}

void Worker::listen(std::shared_ptr<Channel> inbound, Handler handler) {
    handler_ = std::move(handler);
    {
        std::lock_guard lock(mutex_);
        inbound_ = inbound;
        if (stopping_) {
            inbound->close();
        }
    }
    if (mode_ == Mode::Inline) {
        inbound->setDeliveryHook([this] { drainInline(); });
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
        ~Guard() { flag = false; }
    } guard{draining_};
    draining_ = true;
    Message message;
    while (inbound_ && inbound_->tryReceive(message)) {
        handler_(message);
    }
}

void Worker::stop() {
    std::shared_ptr<Channel> inbound;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        inbound = inbound_;
    }
    if (inbound) {
        inbound->setDeliveryHook(nullptr);
        inbound->close();
    }
    if (thread_.joinable()) {
        thread_.join();
    }
    if (mode_ == Mode::Inline) {
        handler_ = nullptr;
    }
}

}  // namespace platform
