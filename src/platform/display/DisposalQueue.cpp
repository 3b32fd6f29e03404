/*
 * Owns destroyed objects until flush() frees them in batches.
 */
#include "platform/display/DisposalQueue.h"

#include "platform/display/DisplayObject.h"

namespace platform {

DisposalQueue& DisposalQueue::instance() {
    static DisposalQueue queue;
    return queue;
}

void DisposalQueue::add(std::unique_ptr<DisplayObject> object) {
    if (object) pending_.push_back(std::move(object));
}

void DisposalQueue::flush() {
    while (!pending_.empty()) {
        // Move the batch out first: a destructor may call add(), which must not grow the vector
        // being cleared.
        auto batch = std::move(pending_);
        pending_.clear();
        batch.clear();
    }
}

}  // namespace platform
