#pragma once

#include <atomic>

namespace platform {

// Whether the window needs drawing again. Whatever changes what is drawn says
// so here: every display object when a property that shows changes, an
// animation while it moves, the application on input, a resize or the window
// exposed. The frame loop draws and presents a frame only when asked since
// the last one drawn; time, tweens, timers and enter-frame work run on every
// frame all the same.
class Redraw {
public:
    // Something drawn may look different from the last frame drawn.
    static void request() noexcept { flag().store(true, std::memory_order_relaxed); }
    // A request waits.
    static bool requested() noexcept { return flag().load(std::memory_order_relaxed); }
    // Takes the waiting request: true when a frame is to be drawn.
    static bool take() noexcept { return flag().exchange(false, std::memory_order_relaxed); }

private:
    static std::atomic<bool>& flag() noexcept {
        static std::atomic<bool> pending{true};
        return pending;
    }
};

}  // namespace platform
