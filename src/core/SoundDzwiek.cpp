/*
 * Adapts platform clips and channels to the sound manager's interfaces: registration wraps a
 * loaded clip, and a successful play returns a wrapper around the channel it started.
 */
#include "core/SoundDzwiek.h"

#include "managers/GameSound.h"
#include "managers/SoundManager.h"
#include "platform/assets/AssetManager.h"
#include "platform/sound/SoundChannel.h"

namespace {

class KanalDzwieku : public IKanal {
public:
    explicit KanalDzwieku(platform::SoundChannel channel) : channel_(channel) {}
    void stop() override { channel_.stop(); }
    void setVolume(double volume) override { channel_.setVolume(static_cast<float>(volume)); }
    double volume() const override { return channel_.volume(); }
    double positionMs() const override { return channel_.positionMs(); }

private:
    platform::SoundChannel channel_;
};

}  // namespace

std::shared_ptr<IKanal> SoundDzwiek::play(double volume, int repetitions, std::function<void()> onComplete) {
    // Without a clip, onComplete is dropped uncalled; null also means the channel did not start,
    // so callers must test the result.
    if (!clip_) return nullptr;
    platform::SoundChannel channel = clip_->play(static_cast<float>(volume), repetitions, std::move(onComplete));
    if (!channel) return nullptr;
    return std::make_shared<KanalDzwieku>(channel);
}

void SoundDzwiek::zarejestruj(const std::string& id) {
    if (platform::AssetManager* assets = platform::AssetManager::current()) {
        if (auto clip = assets->sound(id)) {
            // The registered effect shares ownership of the clip, keeping it alive even if the
            // asset manager lets go.
            SoundManager::instance().addSound(id, GameSound(std::make_shared<SoundDzwiek>(clip)));
        }
    }
}
