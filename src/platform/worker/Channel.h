#pragma once

#include "platform/worker/Message.h"

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

class ByteBuffer;

// A one-way, thread-safe FIFO of messages for one sender and one receiver.
// Entries live in a ring whose slots keep their storage: once warmed up,
// sending and receiving allocate nothing (a receiver swaps its message with
// the slot, so storage circulates between the two sides).
class Channel {
public:
    explicit Channel(std::size_t initialSlots = 64);

    void send(int code);
    void send(int code, std::initializer_list<double> values);
    void sendText(int code, std::string_view text);
    // Sends the code with a copy of the buffer's bytes [0, length).
    void sendRecord(int code, const ByteBuffer& record);
    void sendRecord(int code, std::span<const std::uint8_t> record);

    // Takes the oldest message into `out`; false when there is none.
    bool tryReceive(Message& out);
    // Waits for a message; false once the channel is closed.
    bool receive(Message& out);
    // Wakes a waiting receiver; later sends are dropped.
    void close();
    bool closed() const;
    std::size_t size() const;

    // Completion count: every message sent is unfinished until its receiver
    // calls taskDone() for it; waitDone() blocks until none is unfinished or
    // the channel is closed.
    void taskDone();
    void waitDone();

    // Inline delivery: called after every send on the sender's thread, so a
    // receiver can handle messages synchronously (deterministic tests).
    void setDeliveryHook(std::function<void()> hook);

private:
    template <class Fill>
    void push(Fill&& fill);
    void grow();

    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<Message> slots_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
    std::size_t unfinished_ = 0;
    std::condition_variable done_;
    bool closed_ = false;
    std::function<void()> hook_;
};

}  // namespace platform
