/*
 * Builds the slowing field's view in its constructor: a translucent disc, then the particles if
 * their configuration is found, then the picture.
 */
#include "elementy/sily/Spowalniacz_Widok.h"

#include "core/Tekstury.h"
#include "platform/tween/Juggler.h"

#include <memory>
#include <optional>

namespace {

constexpr const char* TEKSTURA = "Spowalniacz";

}  // namespace

ZasobyGry Spowalniacz_Widok::zasoby() { return {.tekstury = {TEKSTURA}, .czasteczki = {CZASTECZKI}}; }

Spowalniacz_Widok::Spowalniacz_Widok(std::uint32_t id) : Sila_Widok(id) {
    // The radius stays just under the physics reach of 100.
    auto tarcza = std::make_unique<platform::Disc>(98.0f, 0x808080);
    tarcza->setAlpha(0.5f);
    tarczaZasiegu = addChild(std::move(tarcza));
    if (std::optional<platform::ParticleConfig> c = konfiguracjaCzasteczek(CZASTECZKI)) {
        auto system = std::make_unique<platform::ParticleSystem>(
            *c, [](const std::string& nazwa) { return tekstura(nazwa); });
        system->setTouchable(false);
        czasteczki = addChild(std::move(system));
        // The juggler supplies the passing time; without it the cloud would not move.
        platform::Juggler::main().add(*czasteczki);
        czasteczki->emit();
    }
    _grafika(TEKSTURA);
    // grafika is ready only after _grafika has run.
    grafika->setAlpha(0.95f);
}
