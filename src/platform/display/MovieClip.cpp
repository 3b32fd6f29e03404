/*
 * Turns elapsed seconds into a frame index and shows that frame through the Image base. elapsed_
 * drives current_ while time advances; setting a frame by hand works the other way and derives
 * elapsed_ from it.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>
#include <cmath>

namespace platform {

MovieClip::MovieClip(std::vector<TextureRef> frames, float fps)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames)), fps_(fps > 0 ? fps : 12) {}

void MovieClip::play() {
    if (isComplete()) setCurrentFrame(0);
    playing_ = true;
}

void MovieClip::stop() {
    playing_ = false;
    setCurrentFrame(0);
}

void MovieClip::setCurrentFrame(int frame) {
    if (frames_.empty()) return;
    current_ = std::clamp(frame, 0, numFrames() - 1);
    elapsed_ = current_ / static_cast<double>(fps_);
    setTexture(frames_[current_]);
}

void MovieClip::advanceTime(double seconds) {
    if (!playing_ || frames_.empty() || destroyed()) return;
    const double total = totalTime();
    elapsed_ += seconds;
    if (elapsed_ >= total) {
        if (loop_) {
            // Keeps the overshoot, so 1.3 s into a 1 s loop carries on at 0.3 s.
            elapsed_ = std::fmod(elapsed_, total);
        } else {
            elapsed_ = total;
            current_ = numFrames() - 1;
            setTexture(frames_[current_]);
            playing_ = false;
            Event done(events::complete);
            // The clip has already stopped on its last frame, so a listener may call play() and
            // nothing afterwards undoes it.
            dispatchEvent(done);
            return;
        }
    }
    // The small addend keeps a time that rounding left just below a frame boundary from showing
    // the frame before.
    const int frame = std::min(numFrames() - 1, static_cast<int>(elapsed_ * fps_ + 1e-9));
    if (frame != current_) {
        current_ = frame;
        setTexture(frames_[current_]);
    }
}

}  // namespace platform
