#pragma once

#include <memory>
#include <vector>

namespace platform {

class DisplayObject;

// Destroyed display objects wait here until the end of the frame, so an
// object that ends itself inside its own handler is never freed under its feet.
class DisposalQueue {
public:
    static DisposalQueue& instance();

    void add(std::unique_ptr<DisplayObject> object);
    // Frees everything queued, including what their destructors queue.
    void flush();
    bool empty() const { return pending_.empty(); }

private:
    std::vector<std::unique_ptr<DisplayObject>> pending_;
};

}  // namespace platform
