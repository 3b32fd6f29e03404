#include "elementy/sily/Sprezyna_Widok.h"

#include "core/SoundDzwiek.h"
#include "managers/GameSound.h"
#include "managers/SoundManager.h"
#include "platform/assets/AssetManager.h"
#include "platform/tween/Juggler.h"

#include <memory>

namespace {

std::vector<platform::TextureRef> klatki(const std::string& prefiks) {
    platform::AssetManager* assets = platform::AssetManager::current();
    return assets ? assets->textures(prefiks) : std::vector<platform::TextureRef>{};
}

}  // namespace

Sprezyna_Widok::Sprezyna_Widok(std::uint32_t id) : Sila_Widok(id) {
    auto clip = std::make_unique<platform::MovieClip>(klatki("sila_sprezyna_"), static_cast<float>(szybkoscAnimacji));
    clip->setLoop(false);
    clip->setPivot(clip->width() / 2, clip->height() / 2);
    clip->stop();
    animacja = addChild(std::move(clip));
    platform::Juggler::main().add(*animacja);
}

void Sprezyna_Widok::odbij() {
    animacja->setCurrentFrame(0);
    animacja->play();
    SoundManager& dzwieki = SoundManager::instance();
    if (platform::AssetManager* assets = platform::AssetManager::current()) {
        if (auto clip = assets->sound(DZWIEK)) {
            dzwieki.addSound(DZWIEK, GameSound(std::make_shared<SoundDzwiek>(clip)));
        }
    }
    dzwieki.playSound(DZWIEK, SoundManager::soundsVOL);
}
