/*
 * Plays clips through SDL_mixer, on its channels or its single music stream, and hands out handles
 * to control them. Each slot pairs a serial, raised when a playback starts, with an atomic record
 * of ends; a playback runs while that record is below its serial. The mixer's finished hooks,
 * possibly on the audio thread, update the record and post the end to the main-thread queue, where
 * the completion is looked up by slot and serial.
 */
#include "platform/sound/AudioDevice.h"

#include "platform/app/MainThreadQueue.h"
#include "platform/clock/Clock.h"
#include "platform/sound/SoundClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {

// The mixer hooks are plain functions without a user pointer, so they find the device here; atomic
// because they may run on the audio thread. While set, it also bars a second device.
std::atomic<AudioDevice*> activeDevice{nullptr};
// Ids begin at 1 and grow with each device opened, so handles and queued ends of an earlier device
// match no later one.
std::uint32_t lastDeviceId = 0;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

AudioDevice::AudioDevice(int channels) {
    if (activeDevice.load()) {
        error_ = "an audio device is already open";
        std::fprintf(stderr, "audio: %s\n", error_.c_str());
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        std::fprintf(stderr, "audio: %s\n", error_.c_str());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error_ = Mix_GetError();
        std::fprintf(stderr, "audio: %s\n", error_.c_str());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    channels = std::max(1, Mix_AllocateChannels(std::max(1, channels)));
    // One slot more than the mixer has channels: with 8 channels, 0 to 7 are theirs and 8 is the
    // music stream.
    slots_.resize(static_cast<std::size_t>(channels) + 1);
    ended_ = std::make_unique<std::atomic<std::uint32_t>[]>(slots_.size());
    Mix_Volume(-1, 0);
    id_ = ++lastDeviceId;
    open_ = true;
    // Published before the hooks go in, once the slots and the id they read are ready.
    activeDevice.store(this);
    Mix_ChannelFinished(&AudioDevice::onChannelFinished);
    Mix_HookMusicFinished(&AudioDevice::onMusicFinished);
}

AudioDevice::~AudioDevice() {
    if (!open_) return;
    // Unhooked first: closing posts nothing, so the device may be closed
    // late in the program, after the main-thread queue has gone.
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    onComplete_.clear();
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    activeDevice.store(nullptr);
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::current() { return activeDevice.load(); }

void AudioDevice::setMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    for (int slot = 0; slot < static_cast<int>(slots_.size()); ++slot) {
        if (ended_[slot].load() < slots_[slot].serial) applyVolume(slot);  // idle channels stay silent
    }
}

void AudioDevice::stopAll() {
    // Completions go first, so the ends that the halts report find nothing to run.
    onComplete_.clear();
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
}

SoundChannel AudioDevice::play(const SoundClip& clip, float volume, int repetitions,
                               std::function<void()> onComplete) {
    if (!open_) return {};
    int slot = -1;
    if (clip.chunk_) {
        // The mixer counts extra loops here: 3 repetitions become 2, and zero or less becomes -1,
        // endless. Music below takes the number of plays itself.
        const int loops = repetitions <= 0 ? -1 : repetitions - 1;
        // Idle channels are silent (see onChannelFinished) until applyVolume.
        slot = Mix_PlayChannel(-1, clip.chunk_, loops);
        if (slot < 0) return {};
        ++slots_[slot].serial;
    } else if (clip.music_) {
        slot = musicSlot();
        // Stops the stream that plays now, as stop() would: its end is
        // counted under its own serial and its completion does not run.
        onComplete_.erase({slot, slots_[slot].serial});
        halt(slot);
        // Set after the old stream's end is reported and before the new one can end: at serial 4
        // the halt reports 4, then 5 is announced.
        musicSerial_.store(slots_[slot].serial + 1);
        Mix_VolumeMusic(0);
        if (Mix_PlayMusic(clip.music_, repetitions <= 0 ? -1 : repetitions) != 0) {
            std::fprintf(stderr, "audio: %s: %s\n", clip.name().c_str(), Mix_GetError());
            // A failed start uses up its serial and is marked ended at once, so the slot counts as
            // idle.
            ended_[slot].store(musicSerial_.load());
            ++slots_[slot].serial;
            return {};
        }
        ++slots_[slot].serial;
    } else {
        return {};
    }
    Slot& s = slots_[slot];
    s.volume = std::clamp(volume, 0.0f, 1.0f);
    s.startSeconds = Clock::current().frameSeconds();
    applyVolume(slot);
    if (onComplete) onComplete_[{slot, s.serial}] = std::move(onComplete);
    return SoundChannel(id_, slot, s.serial);
}

// A handle holds until the next playback starts on its slot, so a finished one is still owned.
bool AudioDevice::owns(const SoundChannel& channel) const {
    return open_ && channel.device_ == id_ && channel.slot_ >= 0 &&
           channel.slot_ < static_cast<int>(slots_.size()) &&
           slots_[channel.slot_].serial == channel.serial_;
}

bool AudioDevice::isPlaying(const SoundChannel& channel) const {
    return owns(channel) && ended_[channel.slot_].load() < channel.serial_;
}

void AudioDevice::stop(const SoundChannel& channel) {
    if (!owns(channel)) return;
    // Also cancels the completion of a playback that has ended but whose queued end has not run
    // yet.
    onComplete_.erase({channel.slot_, channel.serial_});
    if (isPlaying(channel)) halt(channel.slot_);
}

void AudioDevice::halt(int slot) {
    if (slot == musicSlot()) Mix_HaltMusic();
    else Mix_HaltChannel(slot);
}

void AudioDevice::setVolume(const SoundChannel& channel, float volume) {
    if (!isPlaying(channel)) return;
    slots_[channel.slot_].volume = std::clamp(volume, 0.0f, 1.0f);
    applyVolume(channel.slot_);
}

float AudioDevice::volume(const SoundChannel& channel) const {
    return owns(channel) ? slots_[channel.slot_].volume : 0.0f;
}

double AudioDevice::positionMs(const SoundChannel& channel) const {
    if (!isPlaying(channel)) return 0.0;
    return (Clock::current().frameSeconds() - slots_[channel.slot_].startSeconds) * 1000.0;
}

void AudioDevice::applyVolume(int slot) {
    const int volume = mixerVolume(slots_[slot].volume * master_);
    if (slot == musicSlot()) Mix_VolumeMusic(volume);
    else Mix_Volume(slot, volume);
}

void AudioDevice::finished(int slot, std::uint32_t serial) {
    auto it = onComplete_.find({slot, serial});
    if (it == onComplete_.end()) return;
    std::function<void()> callback = std::move(it->second);
    // Taken out before the call, because the callback may itself play or stop sounds and change
    // the map.
    onComplete_.erase(it);
    callback();
}

// Audio thread (or inside Mix_HaltChannel): the k-th end on a channel is the
// end of the k-th playback started there.
void AudioDevice::onChannelFinished(int channel) {
    AudioDevice* device = activeDevice.load();
    if (!device || channel < 0 || channel >= device->musicSlot()) return;
    Mix_Volume(channel, 0);
    // fetch_add gives the count before this end: 2 earlier ends make this serial 3.
    const std::uint32_t serial = device->ended_[channel].fetch_add(1) + 1;
    // The id is captured instead of the pointer, as the device may be gone when the queue runs
    // this.
    const std::uint32_t id = device->id_;
    MainThreadQueue::instance().post([id, channel, serial] { deliver(id, channel, serial); });
}

void AudioDevice::onMusicFinished() {
    AudioDevice* device = activeDevice.load();
    if (!device) return;
    const int slot = device->musicSlot();
    const std::uint32_t serial = device->musicSerial_.load();
    device->ended_[slot].store(serial);
    const std::uint32_t id = device->id_;
    MainThreadQueue::instance().post([id, slot, serial] { deliver(id, slot, serial); });
}

void AudioDevice::deliver(std::uint32_t device, int slot, std::uint32_t serial) {
    AudioDevice* current = activeDevice.load();
    if (current && current->id_ == device) current->finished(slot, serial);
}

}  // namespace platform
