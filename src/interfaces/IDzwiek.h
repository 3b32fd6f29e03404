#pragma once

#include <functional>
#include <memory>

// One playback of a sound.
class IKanal {
public:
    virtual ~IKanal() = default;
    virtual void stop() = 0;
    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
    // Milliseconds since the playback started.
    virtual double positionMs() const = 0;
};

// A sound the sound manager can play: the platform's clip in the game, a
// recording fake in tests.
class IDzwiek {
public:
    virtual ~IDzwiek() = default;
    // Plays `repetitions` times in a row; null when no channel is free.
    // `onComplete` runs on the main thread when the playback ends by itself.
    virtual std::shared_ptr<IKanal> play(double volume, int repetitions, std::function<void()> onComplete) = 0;
};
