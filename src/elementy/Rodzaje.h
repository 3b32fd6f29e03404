#pragma once

#include "core/ZasobyGry.h"
#include "elementy/RejestrFizyki.h"
#include "elementy/RejestrWidokow.h"

#include <string>
#include <vector>

// One element kind or force as both registries and the asset-name list see
// it: its class-name text, the file of its family (under src/elementy), the
// factories of its two halves and the asset names its halves ask for.
struct Rodzaj {
    std::string klasa;    // as "com.zembrikon.elementy.dynamiczne::Box"
    std::string rodzina;  // as "dynamiczne/Skrzynki.h"
    ZasobyGry zasoby;
};

struct RodzajPrzeszkody : Rodzaj {
    RejestrWidokow::FabrykaPrzeszkody widok;
    RejestrFizyki::FabrykaPrzeszkody fizyka;
};

struct RodzajSily : Rodzaj {
    RejestrWidokow::FabrykaSily widok;
    RejestrFizyki::FabrykaSily fizyka;
};

// The one list of kinds, made from the families' tables: a family's every
// row is a kind, so a kind is added by one row in its table, and a kind has
// both halves or none. The registries and zasoby::elementy() read it.
class Rodzaje {
public:
    // Every element kind a record can name, and the chimney's smoke.
    static const std::vector<RodzajPrzeszkody>& przeszkody();
    // The five forces, in shop order.
    static const std::vector<RodzajSily>& sily();
};
