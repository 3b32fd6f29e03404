#pragma once

#include "platform/sound/SoundChannel.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class SoundClip;

// The open audio output (SDL_mixer), one at a time for the process; the
// destructor stops every sound and closes the device. Mixer callbacks run on
// the audio thread; completions are handed to the main thread through
// MainThreadQueue. Everything else: main thread only.
class AudioDevice {
public:
    // Opens the default output with `channels` effect channels. When that
    // fails (no device, or one is already open) isOpen() is false, error()
    // says why, and every sound plays nothing.
    explicit AudioDevice(int channels = 32);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isOpen() const { return open_; }
    const std::string& error() const { return error_; }

    // The open device, or null.
    static AudioDevice* current();

    // Global volume 0..1, applied on top of every playback's own volume.
    void setMasterVolume(float volume);
    float masterVolume() const { return master_; }
    // Stops every playback (effects and music); no completion runs.
    void stopAll();

private:
    friend class SoundClip;
    friend class SoundChannel;

    struct Slot {
        std::uint32_t serial = 0;  // latest playback started here
        float volume = 1.0f;
        double startSeconds = 0.0;
    };

    SoundChannel play(const SoundClip& clip, float volume, int repetitions,
                      std::function<void()> onComplete);
    bool isPlaying(const SoundChannel& channel) const;
    void stop(const SoundChannel& channel);
    void setVolume(const SoundChannel& channel, float volume);
    float volume(const SoundChannel& channel) const;
    double positionMs(const SoundChannel& channel) const;

    bool owns(const SoundChannel& channel) const;
    int musicSlot() const { return static_cast<int>(slots_.size()) - 1; }
    void applyVolume(int slot);
    void halt(int slot);
    void finished(int slot, std::uint32_t serial);

    static void onChannelFinished(int channel);
    static void onMusicFinished();
    static void deliver(std::uint32_t device, int slot, std::uint32_t serial);

    bool open_ = false;
    std::string error_;
    std::uint32_t id_ = 0;
    float master_ = 1.0f;
    std::vector<Slot> slots_;  // effect channels, then the music slot
    // Per slot: the serial of the last playback that ended (audio thread).
    std::unique_ptr<std::atomic<std::uint32_t>[]> ended_;
    std::atomic<std::uint32_t> musicSerial_{0};
    std::map<std::pair<int, std::uint32_t>, std::function<void()>> onComplete_;
};

}  // namespace platform
