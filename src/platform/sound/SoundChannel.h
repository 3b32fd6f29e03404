#pragma once

#include <cstdint>

namespace platform {

// Handle of one playback started by SoundClip::play. A default (or failed)
// handle plays nothing and every call on it is a no-op. Handles stay safe
// after the playback ends, after its mixer channel is reused by another
// playback and after the audio device is closed. Main thread only.
class SoundChannel {
public:
    SoundChannel() = default;

    // False when the play request got no channel.
    explicit operator bool() const { return serial_ != 0; }

    // Still sounding (not ended, not stopped).
    bool isPlaying() const;
    // Stops the playback; its completion callback then never runs.
    void stop() const;
    // Volume of this playback, 0..1, before the device's master volume.
    void setVolume(float volume) const;
    float volume() const;
    // Milliseconds since the playback started, on the process clock
    // (Clock::current); 0 once it is no longer playing.
    double positionMs() const;

    bool operator==(const SoundChannel&) const = default;

private:
    friend class AudioDevice;
    SoundChannel(std::uint32_t device, int slot, std::uint32_t serial)
        : device_(device), slot_(slot), serial_(serial) {}

    std::uint32_t device_ = 0;  // which opening of the audio device
    int slot_ = -1;             // mixer channel, or the music slot
    std::uint32_t serial_ = 0;  // which playback on that slot (from 1)
};

}  // namespace platform
