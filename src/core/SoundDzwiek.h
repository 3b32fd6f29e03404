#pragma once

#include "interfaces/IDzwiek.h"
#include "platform/sound/SoundClip.h"

#include <memory>
#include <string>

// A loaded sound clip as the sound manager plays it.
class SoundDzwiek : public IDzwiek {
public:
    explicit SoundDzwiek(std::shared_ptr<platform::SoundClip> clip) : clip_(std::move(clip)) {}
    std::shared_ptr<IKanal> play(double volume, int repetitions, std::function<void()> onComplete) override;

    // Registers the current assets' sound `id` with the sound manager as an
    // effect (the first registration of an id stays; no assets, no sound).
    static void zarejestruj(const std::string& id);

private:
    std::shared_ptr<platform::SoundClip> clip_;
};
