#pragma once

#include "elementy/RejestrKlas.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class Przeszkoda_Widok;
class Sila_Widok;

// The main side's registry of view classes: element kinds and forces by their
// class-name text plus "_Widok"; board pictures, pick-ups and extras by their
// text itself. Filled with every kind when first used; the same lookup as the
// worker's (both separator forms of a name find one entry).
class RejestrWidokow {
public:
    using FabrykaPrzeszkody = std::function<std::unique_ptr<Przeszkoda_Widok>(
        std::int32_t id, double posX, double posY, double posRot, double skala, std::uint32_t warstwa,
        std::int32_t idObiektPowiazany)>;
    using FabrykaSily = std::function<std::unique_ptr<Sila_Widok>(std::uint32_t id)>;
    // Pictures get (texture, name); pick-ups and extras ignore both.
    using FabrykaGrafiki = std::function<std::unique_ptr<platform::DisplayObject>(platform::TextureRef tekstura,
                                                                                  const std::string& nazwa)>;

    static constexpr std::string_view SUFIKS = "_Widok";

    static RejestrWidokow& instance();

    // Factories of kinds whose constructors take the factory's own arguments,
    // so that registering a kind is one line.
    template <class Rodzaj>
    static FabrykaPrzeszkody przeszkoda() {
        return [](std::int32_t id, double x, double y, double rot, double skala, std::uint32_t warstwa,
                  std::int32_t powiazany) { return std::make_unique<Rodzaj>(id, x, y, rot, skala, warstwa, powiazany); };
    }
    template <class Rodzaj>
    static FabrykaSily sila() {
        return [](std::uint32_t id) { return std::make_unique<Rodzaj>(id); };
    }
    // A picture kind made from its texture and name.
    template <class Rodzaj>
    static FabrykaGrafiki grafika() {
        return [](platform::TextureRef tekstura, const std::string& nazwa) {
            return std::make_unique<Rodzaj>(std::move(tekstura), nazwa);
        };
    }
    // A pick-up or board extra, made without arguments.
    template <class Rodzaj>
    static FabrykaGrafiki dodatek() {
        return [](platform::TextureRef, const std::string&) { return std::make_unique<Rodzaj>(); };
    }

    // The view of an element record's class text; throws std::out_of_range
    // naming the text when the kind is not registered.
    std::unique_ptr<Przeszkoda_Widok> utworzPrzeszkode(const std::string& klasa, std::int32_t id, double posX,
                                                       double posY, double posRot, double skala, std::uint32_t warstwa,
                                                       std::int32_t idObiektPowiazany) const;
    std::unique_ptr<Sila_Widok> utworzSile(const std::string& klasa, std::uint32_t id) const;

    RejestrKlas<FabrykaPrzeszkody> przeszkody;
    RejestrKlas<FabrykaSily> sily;
    RejestrKlas<FabrykaGrafiki> grafiki;

private:
    RejestrWidokow();
};
