#pragma once

#include "core/ZasobyGry.h"
#include "math/Wek2.h"
#include "platform/physics/Material.h"

#include <chipmunk/chipmunk.h>

#include <string>
#include <vector>

// One balloon kind as both halves build it: picture, picture box, convex
// pieces (picture pixels, origin at the box's top-left, y down), material,
// lift and hook points (both halves).
struct OpisBalonu {
    std::string rodzaj;    // kind name, as "Balon_zielony_powiazany"
    std::string tekstura;  // the view's picture
    std::vector<Wek2> pktZaczepu;
    double szer = 0.0, wys = 0.0;
    std::vector<std::vector<cpVect>> polygony;
    platform::physics::Material material;
    // Upward speed the lift gives per frame (the lift per unit of mass).
    double silaWyporu = 0.0;
    // Share of the rope's weight that the lift carries besides the balloon.
    double udzialSznurka = 0.0;
    // Where the lift acts: this far right of the centre of mass, in board
    // axes (so a balloon with an offset turns against its rope).
    double ramieWyporu = 0.0;
    // Rotation given to the partner's hook picture (radians).
    double obrotZaczepuPartnera = 0.0;

    // The carriers (bomb balloon, bear balloons, free balloon, parachutes).
    enum class Lina { Parabola, Lancuch, Zwisajaca };
    Lina lina = Lina::Parabola;
    // Parabola ropes: 1, from hook point 0 to the partner's 0; 2 adds one
    // from hook point 1 to the partner's 1.
    unsigned iloscLin = 1;
    std::string kolorLiny = "zolty";
    std::string kolorZaczepuPartnera = "zolty";
    // Share of the partner's mass that the lift carries.
    double udzialPartnera = 0.0;
    // Gives an explosive partner its carrier link and cuts its ropes at the
    // explosive's end when it blows up.
    bool nosiciel = false;
    // Shows the partner's hook picture again when its ropes are reset.
    bool zapalaZaczepPartnera = false;
    // The culling passes show and hide the rope (not the bears' chains).
    bool pokazujeLine = true;
    std::string nazwa = "balon";
    std::string rodzajMaterialu;  // "stal": magnets act on it
    std::vector<std::string> dzwiekiUderzen;  // empty: the balloon's
    std::string teksturaZaczepu;              // empty: the base's
    Wek2 przesuniecieDlaGrafiki = Wek2(0.5, 5);
    // Above 0: the picture is a frame clip of the textures whose names
    // begin with `tekstura`, at this many frames per second.
    double fpsKlipu = 0.0;
};

// The balloon family.
class Balony {
public:
    static const OpisBalonu& zielony_powiazany();
    static const OpisBalonu& zolty_powiazany();
    static const OpisBalonu& fioletowy_powiazany();
    static const OpisBalonu& niebieski();
    static const OpisBalonu& bomb();
    static const OpisBalonu& misiek();
    static const OpisBalonu& misiek_chelm();
    static const OpisBalonu& zielony_lecacy();
    static const OpisBalonu& spadochron();
    static const OpisBalonu& spadochron_TNT();
    static const std::vector<const OpisBalonu*>& rodzaje();
    // What the kind's view asks for: picture or clip, own hook picture, hit
    // sounds.
    static ZasobyGry zasoby(const OpisBalonu& opis);

    // Throws std::invalid_argument naming both elements when a partner with
    // `ilePunktow` hook points cannot take the kind's ropes.
    static void sprawdzPartnera(const OpisBalonu& opis, int id, int idPartnera, std::size_t ilePunktow);

    static constexpr const char* DZWIEK_UDERZENIA = "22130319_balon";
};
