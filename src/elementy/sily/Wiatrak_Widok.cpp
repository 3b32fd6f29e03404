/*
 * Animates the fan with two clips, blades and blur, that share one frame rate. wznowAnimacje and
 * zatrzymajAnimacje each start an enterFrame listener that moves this rate by one per frame, up to
 * FPS_MAKS or down to 1. update launches an arrow from the pool.
 */
#include "elementy/sily/Wiatrak_Widok.h"

#include "core/SoundDzwiek.h"
#include "core/Tekstury.h"
#include "managers/SoundManager.h"
#include "platform/display/Event.h"
#include "platform/tween/Juggler.h"

#include <memory>

namespace {

constexpr const char* KLIP_OBROTU = "wiatrak_obrot_";
constexpr const char* KLIP_ROZMYCIA = "wiatrak_blur_";

std::unique_ptr<platform::MovieClip> klip(const char* prefiks, unsigned fps) {
    auto clip = std::make_unique<platform::MovieClip>(klatki(prefiks), static_cast<float>(fps));
    clip->setPivot(clip->width() / 2, clip->height() / 2);
    // The clips join the juggler at once, so they are paused to stand still until wznowAnimacje
    // plays them.
    clip->pause();
    return clip;
}

}  // namespace

ZasobyGry Wiatrak_Widok::zasoby() {
    return {.tekstury = {StrzalkaWiatraka::TEKSTURA},
            .prefiksy = {KLIP_OBROTU, KLIP_ROZMYCIA},
            .dzwieki = {DZWIEK_STARTU, DZWIEK_PETLI}};
}

Wiatrak_Widok::Wiatrak_Widok(std::uint32_t id) : Sila_Widok(id) {
    obrot = addChild(klip(KLIP_OBROTU, fps));
    // The blades serve as the base's picture, so _grafika is not called.
    grafika = obrot;
    rozmycie = addChild(klip(KLIP_ROZMYCIA, fps));
    rozmycie->setAlpha(0);
    platform::Juggler::main().add(*obrot);
    platform::Juggler::main().add(*rozmycie);
    pulaStrzalek.utworz([this] { return std::make_unique<StrzalkaWiatraka>(losuj); }, PULA);
}

void Wiatrak_Widok::update() {
    std::unique_ptr<StrzalkaWiatraka> nowa = pulaStrzalek.pobierz();
    // A draw of 0 gives y = -40, 0.5 gives 0 and 1 gives 40, inside the 45 px half-width of the
    // physics corridor.
    nowa->setY(static_cast<float>(5 * (losuj() * 16 - 8)));
    strzalka = addChild(std::move(nowa));
    strzalka->animuj();
}

void Wiatrak_Widok::wznowAnimacje() {
    ustawFps(1);
    rozmycie->setAlpha(0);
    obrot->play();
    rozmycie->play();
    // Braking must end before spinning up, or the two listeners would pull fps in opposite
    // directions every frame.
    przestan(hamowanie_);
    // A second start keeps the listener already running; two would raise the speed twice a frame.
    if (!rozpedzanie_) {
        rozpedzanie_ = addEventListener(platform::events::enterFrame, [this](platform::Event&) { onRozpedzanie(); });
    }
    SoundManager& dzwieki = SoundManager::instance();
    SoundDzwiek::zarejestruj(DZWIEK_STARTU);
    dzwieki.playSound(DZWIEK_STARTU, 0.5 * SoundManager::soundsVOL);
    // One hum, however many fans start: a hum still fading out is taken up again.
    SoundDzwiek::zarejestruj(DZWIEK_PETLI);
    if (!dzwieki.soundIsPlaying(DZWIEK_PETLI)) {
        // The hum starts silent and is brought up by the volume tween below.
        dzwieki.playSound(DZWIEK_PETLI, 0, 99999);
    }
    dzwieki.stopTween(DZWIEK_PETLI);
    dzwieki.tweenVolume(DZWIEK_PETLI, 0.5 * SoundManager::soundsVOL, 2.0);
}

void Wiatrak_Widok::zatrzymajAnimacje() {
    przestan(rozpedzanie_);
    if (!hamowanie_) {
        hamowanie_ = addEventListener(platform::events::enterFrame, [this](platform::Event&) { onHamowanie(); });
    }
}

void Wiatrak_Widok::onRozpedzanie() {
    if (fps < FPS_MAKS) {
        ustawFps(fps + 1);
        // Uses the fps just set: 25 gives an alpha of 0.5 and 50 gives 1.
        rozmycie->setAlpha(static_cast<float>(fps * 2 / 100.0));
    } else {
        przestan(rozpedzanie_);
    }
}

void Wiatrak_Widok::onHamowanie() {
    if (fps > 1) {
        ustawFps(fps - 1);
        rozmycie->setAlpha(static_cast<float>(fps * 2 / 100.0));
    } else {
        // The clips pause one frame after fps has reached 1, once the listener is gone.
        przestan(hamowanie_);
        obrot->pause();
        rozmycie->pause();
    }
}

void Wiatrak_Widok::ustawFps(unsigned nowe) {
    fps = nowe;
    obrot->setFps(static_cast<float>(fps));
    rozmycie->setFps(static_cast<float>(fps));
}

// Takes the id by reference and zeroes it, because the start and stop methods read 0 as "no
// listener". Calling it with 0 is harmless.
void Wiatrak_Widok::przestan(platform::ListenerId& sluchacz) {
    if (sluchacz) {
        removeEventListener(sluchacz);
    }
    sluchacz = 0;
}
