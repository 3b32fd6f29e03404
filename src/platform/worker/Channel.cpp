/*
 * Passes messages between threads through a ring guarded by one mutex. The send functions fill a
 * slot by way of push, which wakes the receiver and then runs the hook, if set. Taking a message
 * and finishing it are counted apart: tryReceive lowers count_, and only taskDone lowers
 * unfinished_. Closing wakes both kinds of waiter.
 */
#include "platform/worker/Channel.h"

#include "platform/worker/ByteBuffer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform {

// At least one slot is needed: indices are taken modulo the size, and doubling 0 would never grow.
Channel::Channel(std::size_t initialSlots) : slots_(std::max<std::size_t>(initialSlots, 1)) {}

// Needs mutex_ held. Unrolls the ring so the oldest message lands in slot 0: with 4 full slots and
// head_ 3, slots 3, 0, 1, 2 become 0, 1, 2, 3.
void Channel::grow() {
    std::vector<Message> bigger(slots_.size() * 2);
    for (std::size_t i = 0; i < count_; ++i) {
        bigger[i] = std::move(slots_[(head_ + i) % slots_.size()]);
    }
    slots_.swap(bigger);
    head_ = 0;
}

template <class Fill>
void Channel::push(Fill&& fill) {
    std::function<void()>* hook = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (closed_) {
            return;
        }
        if (count_ == slots_.size()) {
            grow();
        }
        Message& slot = slots_[(head_ + count_) % slots_.size()];
        // The slot may hold the text and bytes a receiver swapped in, so they are emptied; clear()
        // keeps their capacity.
        slot.valueCount = 0;
        slot.text.clear();
        slot.bytes.clear();
        fill(slot);
        // Counted only after fill returns, so a copy that throws leaves no half-made message in
        // the queue.
        ++count_;
        ++unfinished_;
        if (hook_) {
            hook = &hook_;
        }
    }
    ready_.notify_one();
    // Called with the mutex released, because a hook that receives from this channel locks it
    // again.
    if (hook) {
        (*hook)();
    }
}

void Channel::send(int code) {
    push([code](Message& m) { m.code = code; });
}

void Channel::send(int code, std::initializer_list<double> values) {
    if (values.size() > Message::kMaxValues) {
        throw std::length_error("Channel: too many payload values");
    }
    push([&](Message& m) {
        m.code = code;
        std::copy(values.begin(), values.end(), m.values.begin());
        m.valueCount = values.size();
    });
}

void Channel::sendText(int code, std::string_view text) {
    push([&](Message& m) {
        m.code = code;
        m.text.assign(text);
    });
}

void Channel::sendRecord(int code, const ByteBuffer& record) {
    sendRecord(code, record.bytes());
}

void Channel::sendRecord(int code, std::span<const std::uint8_t> record) {
    push([&](Message& m) {
        m.code = code;
        m.bytes.assign(record.begin(), record.end());
    });
}

bool Channel::tryReceive(Message& out) {
    std::lock_guard lock(mutex_);
    if (count_ == 0) {
        return false;
    }
    Message& slot = slots_[head_];
    out.code = slot.code;
    out.values = slot.values;
    out.valueCount = slot.valueCount;
    // The receiver's old buffers go into the slot for a later send to reuse.
    out.text.swap(slot.text);
    out.bytes.swap(slot.bytes);
    head_ = (head_ + 1) % slots_.size();
    --count_;
    return true;
}

bool Channel::receive(Message& out) {
    {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return count_ > 0 || closed_; });
        // Closing wins over queued messages: they are no longer returned here, though tryReceive
        // can still take them.
        if (closed_) {
            return false;
        }
    }
    // The lock is dropped and taken again in between, which relies on there being a single
    // receiver.
    return tryReceive(out);
}

void Channel::close() {
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
    }
    ready_.notify_all();
    done_.notify_all();
}

bool Channel::closed() const {
    std::lock_guard lock(mutex_);
    return closed_;
}

std::size_t Channel::size() const {
    std::lock_guard lock(mutex_);
    return count_;
}

void Channel::taskDone() {
    {
        std::lock_guard lock(mutex_);
        // Keeps a surplus call from wrapping the unsigned count.
        if (unfinished_ > 0) {
            --unfinished_;
        }
    }
    done_.notify_all();
}

void Channel::waitDone() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return unfinished_ == 0 || closed_; });
}

void Channel::setDeliveryHook(std::function<void()> hook) {
    std::lock_guard lock(mutex_);
    hook_ = std::move(hook);
}

}  // namespace platform
