#pragma once

#include "platform/display/Image.h"
#include "platform/tween/Animatable.h"

#include <vector>

namespace platform {

// An image that steps through a texture sequence at a frame rate. Add it to a
// juggler to animate it. A clip that does not loop stops on its last frame and
// dispatches events::complete.
class MovieClip : public Image, public Animatable {
public:
    MovieClip(std::vector<TextureRef> frames, float fps);

    // Starts again from the first frame when a non-looping clip has ended.
    void play();
    void pause() { playing_ = false; }
    // Pauses and goes back to the first frame.
    void stop();
    bool isPlaying() const { return playing_; }
    bool isComplete() const { return !loop_ && !frames_.empty() && elapsed_ >= totalTime(); }

    bool loop() const { return loop_; }
    void setLoop(bool v) { loop_ = v; }
    float fps() const { return fps_; }
    void setFps(float fps) { fps_ = fps > 0 ? fps : fps_; }
    int numFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return current_; }
    void setCurrentFrame(int frame);
    // Seconds of the whole sequence.
    double totalTime() const { return numFrames() / static_cast<double>(fps_); }

    void advanceTime(double seconds) override;

private:
    std::vector<TextureRef> frames_;
    float fps_;
    bool loop_ = true;
    bool playing_ = true;
    int current_ = 0;
    double elapsed_ = 0;  // seconds into the sequence
};

}  // namespace platform
