#pragma once

#include "interfaces/IDzwiek.h"
#include "platform/sound/SoundClip.h"

#include <memory>

// A loaded sound clip as the sound manager plays it.
class SoundDzwiek : public IDzwiek {
public:
    explicit SoundDzwiek(std::shared_ptr<platform::SoundClip> clip) : clip_(std::move(clip)) {}
    std::shared_ptr<IKanal> play(double volume, int repetitions, std::function<void()> onComplete) override;

private:
    std::shared_ptr<platform::SoundClip> clip_;
};
