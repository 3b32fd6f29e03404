#include "elementy/statyczne/Scenografia.h"

#include <cmath>
#include <numbers>

namespace {

using Polygony = std::vector<std::vector<cpVect>>;

struct Garb {
    double szerokosc;  // share of the width
    double wysokosc;   // pixels above the base line
};

// A cloud as a row of humps standing on a flat base, each hump cut into
// `paski` vertical strips. A strip under a hump's arc is convex; the outer
// ends of the row come down almost to the base.
Polygony chmura(double szer, double wys, std::vector<Garb> garby, int paski = 1) {
    constexpr double margines = 2.0;
    constexpr int punktyLuku = 4;
    const double baza = wys - 3.0;
    double suma = 0.0;
    for (const Garb& g : garby) {
        suma += g.szerokosc;
    }
    Polygony wynik;
    double x0 = margines;
    for (std::size_t i = 0; i < garby.size(); ++i) {
        const double szerokosc = (szer - 2 * margines) * garby[i].szerokosc / suma;
        const double lo = i == 0 ? 0.06 : 0.12;
        const double hi = i + 1 == garby.size() ? 0.94 : 0.88;
        auto luk = [&](double u) { return baza - garby[i].wysokosc * std::sin(std::numbers::pi * (lo + (hi - lo) * u)); };
        for (int p = 0; p < paski; ++p) {
            const double u0 = static_cast<double>(p) / paski;
            const double u1 = static_cast<double>(p + 1) / paski;
            std::vector<cpVect> pasek{{x0 + szerokosc * u0, baza}, {x0 + szerokosc * u1, baza}};
            for (int k = punktyLuku; k >= 0; --k) {
                const double u = u0 + (u1 - u0) * k / punktyLuku;
                pasek.push_back({x0 + szerokosc * u, luk(u)});
            }
            wynik.push_back(std::move(pasek));
        }
        x0 += szerokosc;
    }
    return wynik;
}

cpVect naLuku(cpVect srodek, double promien, double katStopnie) {
    const double a = katStopnie / 180.0 * std::numbers::pi;
    return {srodek.x + promien * std::cos(a), srodek.y + promien * std::sin(a)};
}

// A pipe bend about `srodek` from angle `od` to `do_` (degrees, y down), cut
// into `czesci` pieces: each has the inner arc's chord and the outer arc's
// midpoint, so it is convex.
Polygony kolano(cpVect srodek, double wewnetrzny, double zewnetrzny, double od, double do_, int czesci) {
    Polygony wynik;
    for (int i = 0; i < czesci; ++i) {
        const double a0 = od + (do_ - od) * i / czesci;
        const double a1 = od + (do_ - od) * (i + 1) / czesci;
        wynik.push_back({naLuku(srodek, wewnetrzny, a0), naLuku(srodek, zewnetrzny, a0),
                         naLuku(srodek, zewnetrzny, (a0 + a1) / 2), naLuku(srodek, zewnetrzny, a1),
                         naLuku(srodek, wewnetrzny, a1)});
    }
    return wynik;
}

std::vector<cpVect> prostokat(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
}

Polygony doklej(Polygony a, const Polygony& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Left-right mirror within a box of width `szer`.
Polygony lustro(Polygony p, double szer) {
    for (auto& polygon : p) {
        for (cpVect& v : polygon) {
            v.x = szer - v.x;
        }
    }
    return p;
}

// The sun's disc, without its rays, in `czesci` wedges about the centre.
Polygony slonce(double szer, double wys, double promien, int czesci) {
    const cpVect srodek{szer / 2, wys / 2};
    constexpr int punktyLuku = 4;
    Polygony wynik;
    for (int i = 0; i < czesci; ++i) {
        std::vector<cpVect> klin{srodek};
        for (int k = 0; k <= punktyLuku; ++k) {
            klin.push_back(naLuku(srodek, promien, 360.0 * (i + static_cast<double>(k) / punktyLuku) / czesci));
        }
        wynik.push_back(std::move(klin));
    }
    return wynik;
}

// Elbows: a run 23 px thick (as the straight pipe's y 8 to 31) that bends
// down through a quarter turn about (cx, 40), inner radius 9, outer 32.
Polygony rura_katKrotki() {
    return doklej({prostokat(2, 8, 30, 31)},
                  doklej(kolano({30, 40}, 9, 32, -90, 0, 2), {prostokat(39, 40, 62, 68)}));
}

Polygony rura_katDlugi() {
    return doklej({prostokat(2, 8, 50, 31)},
                  doklej(kolano({50, 40}, 9, 32, -90, 0, 3), {prostokat(59, 40, 82, 88)}));
}

OpisScenografii opis(std::string rodzaj, std::string tekstura, double szer, double wys, Polygony polygony,
                     std::string nazwa) {
    OpisScenografii o;
    o.rodzaj = std::move(rodzaj);
    o.tekstura = std::move(tekstura);
    o.szer = szer;
    o.wys = wys;
    o.polygony = std::move(polygony);
    o.nazwa = std::move(nazwa);
    return o;
}

OpisScenografii zaczep(OpisScenografii o, Wek2 punkt, Wek2 przesuniecie, std::string teksturaZaczepu = {}) {
    o.pktZaczepu = punkt;
    o.przesuniecieDlaGrafiki = przesuniecie;
    o.teksturaZaczepu = std::move(teksturaZaczepu);
    return o;
}

std::vector<OpisScenografii> zbuduj() {
    std::vector<OpisScenografii> r;
    r.push_back(opis("Chmura_1", "chmura_1", 135, 75,
                     {{{44, -0.5}, {34, 7}, {13, 30}, {1, 50}, {7, 64}, {15, 68}, {107, 24.5}, {57, 3}},
                      {{125, 62}, {128, 46}, {107, 24.5}, {15, 68}, {115, 68}}},
                     "chmura 1"));
    r.push_back(opis("Chmura_4", "chmura_4", 140, 100, chmura(140, 100, {{30, 55}, {40, 90}, {40, 80}, {30, 50}}, 2),
                     "chmura 4"));
    r.push_back(opis("Chmura_5", "chmura_5", 155, 95, chmura(155, 95, {{45, 60}, {60, 88}, {50, 65}}), "chmura 5"));
    r.push_back(opis("Chmura_6", "chmura_6", 130, 75, chmura(130, 75, {{40, 45}, {50, 68}, {40, 50}}), "chmura 6"));
    r.push_back(opis("Chmura_7", "chmura_7", 135, 85, chmura(135, 85, {{30, 50}, {40, 78}, {35, 70}, {30, 45}}),
                     "chmura 7"));
    r.push_back(opis("Chmura_8", "chmura_8", 205, 115, chmura(205, 115, {{60, 70}, {85, 108}, {60, 80}}),
                     "chmura 8"));
    r.push_back(opis("Chmura_9", "chmura_9", 190, 100, chmura(190, 100, {{40, 60}, {55, 93}, {55, 85}, {40, 55}}),
                     "chmura 9"));
    r.push_back(opis("Chmura_10", "chmura_10", 175, 90, chmura(175, 90, {{50, 55}, {70, 83}, {55, 65}}),
                     "chmura 10"));
    r.push_back(opis("Chmura_11", "chmura_11", 235, 115, chmura(235, 115, {{70, 75}, {95, 108}, {70, 80}}),
                     "chmura 11"));
    r.push_back(opis("Chmura_12", "chmura_12", 170, 95,
                     chmura(170, 95, {{38, 55}, {50, 88}, {45, 78}, {37, 50}}), "chmura 12"));
    r.push_back(opis("Chmura_13", "chmura_13", 215, 120, chmura(215, 120, {{65, 75}, {85, 113}, {65, 85}}),
                     "chmura 13"));
    r.push_back(opis("Rura_katKrotki", "rura_katKrotki", 70, 70, rura_katKrotki(), "rura_katKrotki"));
    r.push_back(opis("Rura_katKrotki_L", "rura_katKrotki_L", 65, 40,
                     {{{58, 9}, {16, 9}, {10, 13}, {9, 27}, {15, 32}, {58, 32}}, {{7, 20}, {9, 27}, {10, 13}}},
                     "rura_katKrotki_L"));
    r.push_back(opis("Rura_katKrotki_P", "rura_katKrotki_P", 65, 40,
                     {{{6, 32}, {47, 32}, {54, 28}, {56, 20}, {54, 13}, {47, 9}, {6, 9}}}, "rura_katKrotki_P"));
    r.push_back(opis("Rura_dlugi", "rura_dlugi", 135, 40, {{{128, 8}, {10, 8}, {10, 31}, {128, 31}}}, "Rura_dlugi"));
    r.push_back(opis("Rura_katDlugi", "rura_katDlugi", 100, 90, rura_katDlugi(), "rura_katDlugi"));
    r.push_back(opis("Rura_katDlugi_2", "rura_katDlugi_2", 100, 90, lustro(rura_katDlugi(), 100), "rura_katDlugi_2"));
    r.push_back(zaczep(opis("Zaczep_zolty", "Zaczep_zolty", 50, 25, {{{49, 3}, {1, 3}, {1, 23}, {49, 23}}},
                            "zaczep_zolty"),
                       Wek2(0, -12), Wek2(0.5, 3)));
    r.push_back(zaczep(opis("Zaczep_czerwony", "Zaczep_czerwony", 75, 30, {{{1, 1}, {1, 29}, {74, 29}, {74, 1}}},
                            "zaczep_czerwony"),
                       Wek2(0, 18), Wek2(2, -3)));
    r.push_back(zaczep(opis("Zaczep_czerwony_maly", "Zaczep_czerwony_maly", 50, 25,
                            {{{1, 3}, {1, 22}, {49, 22}, {49, 3}}}, "zaczep czerwony maly"),
                       Wek2(-1, 18), Wek2(0, 0)));
    // Rails x 54..58 and 78..82 from y 7 to 324, the band between them from
    // y 12 to 308: one solid column.
    r.push_back(zaczep(opis("Drabina_1", "Drabina_2", 90, 325,
                            {prostokat(54, 7, 58, 12), prostokat(78, 7, 82, 12), prostokat(54, 12, 82, 160),
                             prostokat(54, 160, 82, 308), prostokat(54, 308, 58, 324), prostokat(78, 308, 82, 324)},
                            "drabina"),
                       Wek2(25, -151), Wek2(0, -3), "zaczep_zolty_lina"));
    r.push_back(opis("Slonce", "slonce", 175, 175, slonce(175, 175, 62, 5), "slonce"));
    return r;
}

}  // namespace

const std::vector<OpisScenografii>& Scenografia::rodzaje() {
    static const std::vector<OpisScenografii> wszystkie = zbuduj();
    return wszystkie;
}

const OpisScenografii* Scenografia::znajdz(const std::string& rodzaj) {
    for (const OpisScenografii& o : rodzaje()) {
        if (o.rodzaj == rodzaj) {
            return &o;
        }
    }
    return nullptr;
}
