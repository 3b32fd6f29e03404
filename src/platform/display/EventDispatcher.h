#pragma once

#include "platform/display/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Identifies a listener within the dispatcher it was added to.
using ListenerId = std::uint64_t;

// Listeners by event name. The listeners of one event run in the order they
// were added; one removed while the event is being delivered does not run.
class EventDispatcher {
public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    ListenerId addEventListener(const std::string& type, Listener listener);
    // A listener for one event class; events of another class are skipped.
    template <class E>
    ListenerId on(const std::string& type, std::function<void(E&)> listener) {
        return addEventListener(type, [fn = std::move(listener)](Event& e) {
            if (auto* typed = dynamic_cast<E*>(&e)) fn(*typed);
        });
    }
    void removeEventListener(ListenerId id);
    // Every listener of one type, or of every type when `type` is empty.
    void removeEventListeners(const std::string& type = {});
    bool hasEventListener(const std::string& type) const;

    // Delivers to this object's listeners only (no bubbling).
    void deliver(Event& event);

private:
    struct Entry {
        ListenerId id;
        std::string type;
        std::shared_ptr<Listener> fn;
    };
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace platform
