/*
 * Loads a sound through SDL_mixer and frees it again. load() fills either the chunk or the music
 * pointer, depending on the kind, and hands out a clip only when decoding succeeded; play() passes
 * the clip to the current device.
 */
#include "platform/sound/SoundClip.h"

#include "platform/sound/AudioDevice.h"

#include <SDL.h>

#include <cstdio>

namespace platform {

std::shared_ptr<SoundClip> SoundClip::load(const std::filesystem::path& file, Kind kind) {
    const std::string path = file.string();
    AudioDevice* device = AudioDevice::current();
    if (!device || !device->isOpen()) {
        std::fprintf(stderr, "sound %s: no audio device is open\n", path.c_str());
        return nullptr;
    }
    std::shared_ptr<SoundClip> clip(new SoundClip(kind, file.stem().string()));
    if (kind == Kind::Stream) {
        clip->music_ = Mix_LoadMUS(path.c_str());
        if (!clip->music_) {
            std::fprintf(stderr, "sound %s: %s\n", path.c_str(), Mix_GetError());
            return nullptr;
        }
        return clip;
    }
    clip->chunk_ = Mix_LoadWAV(path.c_str());
    if (!clip->chunk_) {
        std::fprintf(stderr, "sound %s: %s\n", path.c_str(), Mix_GetError());
        return nullptr;
    }
    // An empty chunk would never report its end.
    if (clip->chunk_->alen == 0) {
        std::fprintf(stderr, "sound %s: no samples\n", path.c_str());
        // Returning drops the only owner of the clip, so its destructor frees the chunk.
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) && frequency > 0 && channels > 0) {
        // Mix_LoadWAV converts to the output format, so the device's spec applies, not the file's.
        // With 16-bit stereo at 44100 Hz a frame takes 2 * 2 = 4 bytes, and 176400 bytes last 1000
        // ms.
        const double bytesPerFrame = channels * (SDL_AUDIO_BITSIZE(format) / 8.0);
        clip->durationMs_ = clip->chunk_->alen / bytesPerFrame / frequency * 1000.0;
    }
    return clip;
}

SoundClip::~SoundClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
    if (music_) Mix_FreeMusic(music_);
}

SoundChannel SoundClip::play(float volume, int repetitions, std::function<void()> onComplete) const {
    AudioDevice* device = AudioDevice::current();
    if (!device) return {};
    return device->play(*this, volume, repetitions, std::move(onComplete));
}

}  // namespace platform
