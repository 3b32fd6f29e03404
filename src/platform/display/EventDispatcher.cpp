/*
 * Keeps listeners in one list in order of adding and calls those whose type matches an event.
 * Delivery works from ids, not iterators, because a listener may change the list while it runs.
 */
#include "platform/display/EventDispatcher.h"

#include <algorithm>

namespace platform {

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener) {
    // Ids are not reused, so an old id cannot remove or run a newer listener.
    const ListenerId id = nextId_++;
    listeners_.push_back({id, type, std::make_shared<Listener>(std::move(listener))});
    return id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    if (type.empty()) listeners_.clear();
    else std::erase_if(listeners_, [&](const Entry& e) { return e.type == type; });
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& e) { return e.type == type; });
}

void EventDispatcher::deliver(Event& event) {
    // Snapshot the ids: listeners may add or remove listeners while running.
    std::vector<ListenerId> ids;
    // A listener added during delivery is not in this list and waits for the next event.
    for (const Entry& e : listeners_)
        if (e.type == event.type()) ids.push_back(e.id);
    for (ListenerId id : ids) {
        // Search afresh each time, as the previous listener may have moved or erased entries.
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
        if (it == listeners_.end()) continue;  // removed meanwhile
        std::shared_ptr<Listener> keep = it->fn;  // survives its own removal
        (*keep)(event);
    }
}

}  // namespace platform
