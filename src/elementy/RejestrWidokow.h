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
