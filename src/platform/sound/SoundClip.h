#pragma once

#include "platform/sound/SoundChannel.h"

#include <SDL_mixer.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// A loaded sound: a decoded effect (Mix_Chunk, any number may play at once,
// each on its own channel) or streamed music (Mix_Music, one stream at a
// time: playing a stream replaces the stream that plays). Open the
// AudioDevice before loading. A clip may outlive the device; load clips
// again for a device opened later.
class SoundClip {
public:
    enum class Kind { Effect, Stream };

    // WAV or OGG. Null, with one line naming the file on stderr, when the file
    // cannot be decoded or no audio device is open.
    static std::shared_ptr<SoundClip> load(const std::filesystem::path& file, Kind kind = Kind::Effect);

    ~SoundClip();
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    // Plays `repetitions` times in a row (0 or less: until stopped) at
    // `volume` 0..1 on a free channel. `onComplete` runs on the main thread
    // (from MainThreadQueue) when the playback ends by itself, never after
    // stop(). Without a free channel the handle is empty and nothing plays.
    SoundChannel play(float volume = 1.0f, int repetitions = 1,
                      std::function<void()> onComplete = {}) const;

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    // Length of one repetition in milliseconds (0 for streams).
    double durationMs() const { return durationMs_; }

private:
    SoundClip(Kind kind, std::string name) : kind_(kind), name_(std::move(name)) {}
    friend class AudioDevice;

    Kind kind_;
    std::string name_;
    Mix_Chunk* chunk_ = nullptr;
    Mix_Music* music_ = nullptr;
    double durationMs_ = 0.0;
};

}  // namespace platform
