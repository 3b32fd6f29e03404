/*
 * Holds the table of fixed scenery: for each kind a texture, a box size, collision outlines and,
 * for anchors and the ladder, a hook. The outlines are in picture pixels with y pointing down,
 * split into several polygons where needed. The helpers compute the curved and mirrored shapes,
 * zbuduj gathers the records, and rodzaje builds them once for znajdz to search. zasoby turns one
 * record into the texture names it needs.
 */
#include "elementy/statyczne/Scenografia.h"
#include "math/Katy.h"

#include <cmath>
#include <numbers>

namespace {

using Polygony = std::vector<std::vector<cpVect>>;

// Since y points down, 0 degrees is right, 90 is down and -90 is up: centre (8, 62) with radius 54
// at -90 gives (8, 8).
cpVect naLuku(cpVect srodek, double promien, double katStopnie) {
    const double a = Katy::naRadiany(katStopnie);
    return {srodek.x + promien * std::cos(a), srodek.y + promien * std::sin(a)};
}

// A pipe bend about `srodek` from angle `od` to `do_` (degrees, y down), cut
// into `czesci` pieces: each runs along the outer arc and closes with the
// inner arc's chord, so it is convex.
Polygony kolano(cpVect srodek, double wewnetrzny, double zewnetrzny, double od, double do_, int czesci) {
    constexpr int punktyLuku = 3;
    Polygony wynik;
    for (int i = 0; i < czesci; ++i) {
        // The end angle of one piece comes from the same expression as the start angle of the
        // next, so neighbours share their edge exactly. From -90 to 0 in 2 pieces the cuts lie at
        // -90, -45 and 0.
        const double a0 = od + (do_ - od) * i / czesci;
        const double a1 = od + (do_ - od) * (i + 1) / czesci;
        std::vector<cpVect> kawalek{naLuku(srodek, wewnetrzny, a0)};
        // Four points on the outer arc plus the two inner ones make six corners per piece.
        for (int k = 0; k <= punktyLuku; ++k) {
            kawalek.push_back(naLuku(srodek, zewnetrzny, a0 + (a1 - a0) * k / punktyLuku));
        }
        kawalek.push_back(naLuku(srodek, wewnetrzny, a1));
        wynik.push_back(std::move(kawalek));
    }
    return wynik;
}

// Corners run down the left side, along the bottom and up the right side; callers give the upper
// left corner first, then the lower right.
std::vector<cpVect> prostokat(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
}

// Takes its first list by value, so the caller's own list stays as it was.
Polygony doklej(Polygony a, const Polygony& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Left-right mirror within a box of width `szer`.
Polygony lustro(Polygony p, double szer) {
    // In a box 100 wide, x = 69 becomes 31. The points keep their order, so the winding reverses;
    // both windings occur in the table anyway, as in Chmura_4 and prostokat.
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
        // Every wedge starts at the centre and needs an angle below 180 degrees to stay convex,
        // hence at least three wedges.
        std::vector<cpVect> klin{srodek};
        for (int k = 0; k <= punktyLuku; ++k) {
            // The cast keeps the fraction: integer k / 4 would be 0 for k below 4 and flatten the
            // arc. With 5 wedges, i = 1 and k = 2 give 360 * 1.5 / 5 = 108 degrees.
            klin.push_back(naLuku(srodek, promien, 360.0 * (i + static_cast<double>(k) / punktyLuku) / czesci));
        }
        wynik.push_back(std::move(klin));
    }
    return wynik;
}

// Elbows: a run 23 px thick (as the straight pipe's y 8 to 31) that turns
// down through a quarter circle, inner radius 31, outer 54, into a short end.
Polygony rura_katKrotki() {
    // The bend's centre (8, 62) fits both ends: 62 - 54 = 8 and 62 - 31 = 31 match the run's y,
    // while 8 + 31 = 39 and 8 + 54 = 62 match the end's x. Each rectangle reaches 2 px past the
    // bend's edge, so no gap opens at the joints.
    return doklej({prostokat(1, 8, 10, 31)}, doklej(kolano({8, 62}, 31, 54, -90, 0, 2), {prostokat(39, 60, 62, 69)}));
}

Polygony rura_katDlugi() {
    // The same bend moved 30 px to the right, with a longer run and end and three pieces of 30
    // degrees. Changing the centre means changing both rectangles too.
    return doklej({prostokat(1, 8, 41, 31)}, doklej(kolano({38, 62}, 31, 54, -90, 0, 3), {prostokat(69, 60, 92, 89)}));
}

// Fills the fields that all kinds share; the hook fields keep their defaults unless zaczep sets
// them afterwards.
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

// An anchor or the ladder: its one hook point, the offset of the hook
// picture at it and, unless the base's, the hook picture.
OpisScenografii zaczep(OpisScenografii o, Wek2 punkt, Wek2 przesuniecie, std::string teksturaZaczepu = {}) {
    // Replaces the whole list, so a record passed through here has exactly one hook.
    o.pktZaczepu = {punkt};
    o.przesuniecieDlaGrafiki = przesuniecie;
    o.teksturaZaczepu = std::move(teksturaZaczepu);
    return o;
}

// The first text of each record, rodzaj, is the lookup key and must be unique, since znajdz stops
// at the first match. nazwa, the last one, differs from it in case and sometimes in spaces, so it
// cannot stand in for the key.
std::vector<OpisScenografii> zbuduj() {
    std::vector<OpisScenografii> r;
    // The two pieces meet along the slanting line from (15, 68) to (107, 24.5); both must keep
    // these points or a gap opens in the cloud.
    r.push_back(opis("Chmura_1", "chmura_1", 135, 75,
                     {{{44, -0.5}, {34, 7}, {13, 30}, {1, 50}, {7, 64}, {15, 68}, {107, 24.5}, {57, 3}},
                      {{125, 62}, {128, 46}, {107, 24.5}, {15, 68}, {115, 68}}},
                     "chmura 1"));
    // Strips that meet at x 19, 27, 43, 45, 93 and 113, with the same top and bottom points on
    // both sides of each cut. The last piece is a bulge 1 px wide on the right edge.
    r.push_back(
        opis("Chmura_4", "chmura_4", 140, 100,
             {{{1, 41}, {3.5, 29}, {7.5, 22.5}, {19, 14}, {19, 95}, {7.5, 87.5}, {2, 77}, {1, 70}},
              {{19, 14}, {21, 13}, {25.5, 11.5}, {27, 11}, {27, 97}, {24.5, 97}, {20, 96}, {19, 95}},
              {{27, 11}, {29, 11}, {34, 11}, {39.5, 12}, {43, 13}, {43, 97}, {28, 97}, {27, 97}},
              {{43, 13}, {45, 12.5}, {45, 97}, {43, 97}},
              {{45, 12.5}, {55, 7}, {65, 5}, {73.5, 5.5}, {86, 10}, {93, 16}, {93, 97}, {45, 97}},
              {{93, 16}, {98.5, 13}, {103, 12}, {108, 11}, {113, 11}, {113, 97}, {112, 97}, {93, 97}},
              {{113, 11}, {125.5, 15.5}, {133.5, 23}, {138.5, 35}, {139, 77}, {134, 86.5}, {126.5, 93}, {113, 97}},
              {{139, 60}, {139.5, 62}, {140, 65}, {140, 73}, {139.5, 75}, {139, 77}}},
             "chmura 4"));
    r.push_back(
        opis("Chmura_5", "chmura_5", 155, 95,
             {{{2, 34}, {7, 19}, {24.5, 4}, {59.5, 7.5}, {59.5, 92}, {28, 92}, {10.5, 86}, {1.5, 71}},
              {{59.5, 7.5}, {77.5, 1}, {117.5, 1}, {135, 9}, {147, 30}, {147.5, 84}, {127, 92}, {59.5, 92}},
              {{147.5, 46}, {149.5, 48.5}, {152.5, 53}, {155, 62}, {155, 68.5}, {153.5, 74.5}, {150, 81}, {147.5, 84}}},
             "chmura 5"));
    // Cut at the dips of the upper edge, (49, 5) and (81, 7), where an undivided outline would be
    // hollow and so not convex.
    r.push_back(opis("Chmura_6", "chmura_6", 130, 75,
                     {{{1, 51.5}, {8, 15.5}, {20.5, 4}, {37, 1}, {49, 5}, {49, 72}, {21.5, 72}, {5.5, 64}},
                      {{49, 5}, {53, 3}, {59.5, 1}, {66.5, 1}, {72.5, 3}, {81, 7}, {81, 72}, {49, 72}},
                      {{81, 7}, {95, 1}, {108.5, 3}, {123.5, 15}, {127.5, 26}, {129.5, 55}, {119, 69}, {81, 72}}},
                     "chmura 6"));
    // The fourth piece adds the bulge on the right and shares the third one's edge from (131.5,
    // 45) to (131.5, 70.5).
    r.push_back(
        opis("Chmura_7", "chmura_7", 135, 85,
             {{{3.5, 28}, {9.5, 14}, {28, 4}, {43.5, 7}, {43.5, 82}, {21, 82}, {6, 73}, {1.5, 63.5}},
              {{43.5, 7}, {51, 3.5}, {60, 1}, {68, 1}, {75, 3}, {87.5, 10}, {87.5, 82}, {43.5, 82}},
              {{87.5, 10}, {107.5, 8.5}, {122.5, 18}, {128.5, 29}, {131.5, 45}, {131.5, 70.5}, {111.5, 82}, {87.5, 82}},
              {{131.5, 45}, {133, 48}, {134.5, 52.5}, {135, 55.5}, {135, 60}, {134, 65}, {133, 67.5}, {131.5, 70.5}}},
             "chmura 7"));
    r.push_back(
        opis("Chmura_8", "chmura_8", 205, 115,
             {{{1.5, 45}, {9.5, 25.5}, {29, 10}, {73.5, 16.5}, {73.5, 112}, {32, 112}, {8.5, 101}, {1.5, 86.5}},
              {{73.5, 16.5}, {76.5, 15}, {80.5, 14}, {84.5, 14}, {90, 14}, {95.5, 14}, {95.5, 112}, {73.5, 112}},
              {{95.5, 14}, {131.5, 1.5}, {163, 7}, {186, 20}, {205, 74}, {201, 96}, {173, 112}, {95.5, 112}}},
             "chmura 8"));
    r.push_back(opis("Chmura_9", "chmura_9", 190, 100,
                     {{{2.5, 61}, {12.5, 33}, {27, 15}, {42.5, 10}, {63, 15}, {63, 97}, {28, 97}, {7.5, 87.5}},
                      {{63, 15}, {73, 10.5}, {80.5, 9}, {85, 9}, {88.5, 9.5}, {93, 11}, {93, 97}, {63, 97}},
                      {{93, 11}, {123.5, 4}, {155, 11.5}, {174.5, 29}, {179, 46}, {179, 91}, {162, 97}, {93, 97}},
                      {{179, 46}, {186, 54}, {189, 60}, {190, 65}, {190, 73}, {188, 80}, {184, 86.5}, {179, 91}}},
                     "chmura 9"));
    // Here too the cuts stand at the dips between the humps, (61.5, 8) and (113.5, 13.5).
    r.push_back(opis(
        "Chmura_10", "chmura_10", 175, 90,
        {{{1.5, 58}, {17, 16}, {31.5, 5}, {45, 3}, {61.5, 8}, {61.5, 87}, {27, 87}, {10, 81.5}},
         {{61.5, 8}, {68, 4.5}, {80, 1}, {88.5, 1}, {99, 4}, {113.5, 13.5}, {113.5, 87}, {61.5, 87}},
         {{113.5, 13.5}, {136, 6}, {149.5, 10}, {161.5, 23.5}, {175, 58.5}, {173.5, 70.5}, {159.5, 85}, {113.5, 87}}},
        "chmura 10"));
    r.push_back(
        opis("Chmura_11", "chmura_11", 235, 115,
             {{{2.5, 72}, {17.5, 26}, {43, 3}, {60, 1}, {79.5, 8}, {79.5, 112}, {32, 112}, {8.5, 101}},
              {{79.5, 8}, {93, 4}, {129, 1}, {147, 3}, {160.5, 9.5}, {167.5, 15.5}, {167.5, 112}, {79.5, 112}},
              {{167.5, 15.5}, {187, 13}, {214.5, 31}, {232, 65}, {235, 85}, {219.5, 107.5}, {203, 112}, {167.5, 112}}},
             "chmura 11"));
    r.push_back(
        opis("Chmura_12", "chmura_12", 170, 95,
             {{{1.5, 61.5}, {5, 33}, {12, 15}, {36.5, 1}, {63.5, 9.5}, {63.5, 92}, {28, 92}, {10.5, 86}},
              {{63.5, 9.5}, {71, 7}, {78.5, 5.5}, {84.5, 5.5}, {91, 7}, {101.5, 11}, {101.5, 92}, {63.5, 92}},
              {{101.5, 11}, {113.5, 3.5}, {131, 1}, {152, 11}, {163, 29}, {165.5, 80}, {150.5, 91}, {101.5, 92}},
              {{165.5, 50}, {167.5, 53}, {169.5, 59}, {170, 62}, {170, 68.5}, {168.5, 74.5}, {167, 78}, {165.5, 80}}},
             "chmura 12"));
    r.push_back(
        opis("Chmura_13", "chmura_13", 215, 120,
             {{{3.5, 42}, {14, 17}, {37, 2.5}, {66.5, 5}, {81.5, 15.5}, {81.5, 117}, {16, 112}, {1.5, 90}},
              {{81.5, 15.5}, {103.5, 5}, {117, 1}, {134, 3}, {145, 7.5}, {149.5, 11}, {149.5, 117}, {81.5, 117}},
              {{149.5, 11}, {175, 13}, {198, 35}, {213.5, 72}, {215, 89}, {210.5, 101}, {194.5, 114.5}, {149.5, 117}}},
             "chmura 13"));
    r.push_back(opis("Rura_katKrotki", "rura_katKrotki", 70, 70, rura_katKrotki(), "rura_katKrotki"));
    // The triangle closes the left end of the pipe and shares the edge from (10, 13) to (9, 27)
    // with the main piece.
    r.push_back(opis("Rura_katKrotki_L", "rura_katKrotki_L", 65, 40,
                     {{{58, 9}, {16, 9}, {10, 13}, {9, 27}, {15, 32}, {58, 32}}, {{7, 20}, {9, 27}, {10, 13}}},
                     "rura_katKrotki_L"));
    r.push_back(opis("Rura_katKrotki_P", "rura_katKrotki_P", 65, 40,
                     {{{6, 32}, {47, 32}, {54, 28}, {56, 20}, {54, 13}, {47, 9}, {6, 9}}}, "rura_katKrotki_P"));
    // Uses the same y range, 8 to 31, as the runs of the elbows, which must change with it.
    r.push_back(opis("Rura_dlugi", "rura_dlugi", 135, 40, {{{128, 8}, {10, 8}, {10, 31}, {128, 31}}}, "Rura_dlugi"));
    r.push_back(opis("Rura_katDlugi", "rura_katDlugi", 100, 90, rura_katDlugi(), "rura_katDlugi"));
    // The mirror width must equal the box width of 100, or the outline would slide sideways
    // against the picture. The downward end moves from x 69..92 to 8..31.
    r.push_back(opis("Rura_katDlugi_2", "rura_katDlugi_2", 100, 90, lustro(rura_katDlugi(), 100), "rura_katDlugi_2"));
    r.push_back(
        zaczep(opis("Zaczep_zolty", "Zaczep_zolty", 50, 25, {{{49, 3}, {1, 3}, {1, 23}, {49, 23}}}, "zaczep_zolty"),
               Wek2(0, -12), Wek2(0.5, 3)));
    r.push_back(zaczep(
        opis("Zaczep_czerwony", "Zaczep_czerwony", 75, 30, {{{1, 1}, {1, 29}, {74, 29}, {74, 1}}}, "zaczep_czerwony"),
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
    // Five wedges of 72 degrees about (87.5, 87.5); radius 64 makes the disc span 23.5 to 151.5 in
    // both directions.
    r.push_back(opis("Slonce", "slonce", 175, 175, slonce(175, 175, 64, 5), "slonce"));
    return r;
}

}  // namespace

const std::vector<OpisScenografii>& Scenografia::rodzaje() {
    // Built at the first call and constant afterwards, so references and pointers to its records
    // stay valid until the program's static objects are destroyed.
    static const std::vector<OpisScenografii> wszystkie = zbuduj();
    return wszystkie;
}

// Compares the exact key, case included, and returns a pointer into the shared table, which the
// caller must not delete. An unknown kind gives null, so the result has to be tested before use.
const OpisScenografii* Scenografia::znajdz(const std::string& rodzaj) {
    for (const OpisScenografii& o : rodzaje()) {
        if (o.rodzaj == rodzaj) {
            return &o;
        }
    }
    return nullptr;
}

ZasobyGry Scenografia::zasoby(const OpisScenografii& o) {
    ZasobyGry z;
    z.tekstury = {o.tekstura};
    // A record without a hook picture of its own lists just its body texture. The ladder lists
    // two, Drabina_2 and zaczep_zolty_lina.
    if (!o.teksturaZaczepu.empty()) z.tekstury.push_back(o.teksturaZaczepu);
    return z;
}
