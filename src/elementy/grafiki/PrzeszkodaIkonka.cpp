/*
 * Shows a pick-up's picture centred on its origin and plays its collection. boom() removes the
 * picture, adds the burst as a child, plays the sound and destroys the pick-up after a delay; the
 * burst lives inside the pick-up, so that delay is its time to be seen.
 */
#include "elementy/grafiki/PrzeszkodaIkonka.h"

#include "core/SoundDzwiek.h"
#include "core/Tekstury.h"
#include "managers/SoundManager.h"
#include "platform/assets/AssetManager.h"
#include "platform/particles/ParticleConfig.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Juggler.h"

#include <optional>

PrzeszkodaIkonka::PrzeszkodaIkonka(std::uint32_t ilePkt, const std::string& nazwaTekstury, std::string efekt,
                                   std::string dzwiek, double glosnosc)
    : ilePkt(ilePkt), efekt_(std::move(efekt)), dzwiek_(std::move(dzwiek)), glosnosc_(glosnosc) {
    auto obraz = std::make_unique<platform::Image>(tekstura(nazwaTekstury));
    obraz->setPivot(obraz->width() / 2, obraz->height() / 2);
    // Half sizes, as the picture is centred: 60 px wide gives 30.
    szerokosc = obraz->width() / 2;
    wysokosc = obraz->height() / 2;
    grafika = addChild(std::move(obraz));
    setTouchable(false);
}

void PrzeszkodaIkonka::boom() {
    if (grafika) {
        grafika->destroy();
        // Nulled because Bateria tests this pointer before it changes the texture.
        grafika = nullptr;
    }
    // Without a configuration only the burst is left out; the sound and the removal still follow.
    if (std::optional<platform::ParticleConfig> c = konfiguracjaCzasteczek(efekt_)) {
        platform::ParticleSystem* s = addChild(
            std::make_unique<platform::ParticleSystem>(*c, [](const std::string& n) { return tekstura(n); }));
        platform::Juggler::main().add(*s);
        s->emit();
    }
    SoundDzwiek::zarejestruj(dzwiek_);
    SoundManager::instance().playSound(dzwiek_, SoundManager::soundsVOL * glosnosc_);
    platform::Juggler::main().delayedCall(3.0, [this] { destroy(); }, *this);
}
