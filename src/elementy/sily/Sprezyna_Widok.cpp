/*
 * Keeps the spring's clip stopped until odbij, which plays it through once together with the
 * sound.
 */
#include "elementy/sily/Sprezyna_Widok.h"

#include "core/SoundDzwiek.h"
#include "core/Tekstury.h"
#include "managers/SoundManager.h"
#include "platform/assets/AssetManager.h"
#include "platform/tween/Juggler.h"

#include <memory>

ZasobyGry Sprezyna_Widok::zasoby() { return {.prefiksy = {KLIP}, .dzwieki = {DZWIEK}}; }

Sprezyna_Widok::Sprezyna_Widok(std::uint32_t id) : Sila_Widok(id) {
    auto clip = std::make_unique<platform::MovieClip>(klatki(KLIP), static_cast<float>(szybkoscAnimacji));
    clip->setLoop(false);
    // The middle becomes the clip's origin, so it turns about its centre.
    clip->setPivot(clip->width() / 2, clip->height() / 2);
    clip->stop();
    animacja = addChild(std::move(clip));
    platform::Juggler::main().add(*animacja);
}

void Sprezyna_Widok::odbij() {
    // Rewinding first lets a launch during playback start the movement again instead of carrying
    // on from the current frame.
    animacja->setCurrentFrame(0);
    animacja->play();
    SoundDzwiek::zarejestruj(DZWIEK);
    SoundManager::instance().playSound(DZWIEK, SoundManager::soundsVOL);
}
