/*
 * Computes where a rope's or chain's links start and which points its joints connect, with no
 * physics or display objects involved. Each layout function checks the poses, moves the hook
 * points onto the board, fits a number of links to the distance and places them from the owner
 * outward. It then calls polacz(), which needs the finished link list to write the pairs. Both
 * halves depend on equal results from equal input, so a change to a constant or to the order of
 * pairs reaches both.
 */
#include "elementy/dynamiczne/UkladLiny.h"

#include "math/Konwersja.h"
#include "math/Katy.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

constexpr double PI = 3.141592653589793;

using Cialo = UkladLiny::Koniec::Cialo;


// A count from a quotient already checked to be small: floored, 0 below 0.
std::size_t naLiczbe(double iloraz) {
    return iloraz > 0 ? static_cast<std::size_t>(Konwersja::naInt32(std::floor(iloraz))) : 0;
}

bool skonczona(const PozaStartowa& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.rot); }

void sprawdzPoze(const PozaStartowa& p, const char* czyja) {
    if (!skonczona(p)) {
        throw std::invalid_argument(std::string("rope: the ") + czyja + "'s start pose is not finite");
    }
}

// 100 x `blok` + k for k below `ile`, checked against the 32-bit range.
std::int32_t pierwszeId(std::int64_t blok, std::size_t ile) {
    const std::int64_t pierwsze = 100 * blok;
    const std::int64_t ostatnie = pierwsze + static_cast<std::int64_t>(ile) - 1;
    if (pierwsze < std::numeric_limits<std::int32_t>::min() || ostatnie > std::numeric_limits<std::int32_t>::max()) {
        throw std::invalid_argument("rope: the link ids of owner block " + std::to_string(blok) +
                                    " do not fit a 32-bit id");
    }
    return static_cast<std::int32_t>(pierwsze);
}

// The number written as `id` followed by `nr` (owner 7, index 1: 71).
std::int64_t doklejIndeks(std::int32_t id, unsigned nr) {
    std::int64_t mnoznik = 10;
    for (unsigned n = nr; n >= 10; n /= 10) mnoznik *= 10;
    const std::int64_t znak = id < 0 ? -1 : 1;
    return static_cast<std::int64_t>(id) * mnoznik + znak * static_cast<std::int64_t>(nr);
}

UkladLiny::Koniec wlasciciel(Wek2 punkt) { return {Cialo::Wlasciciel, 0, punkt}; }
UkladLiny::Koniec partner(Wek2 punkt) { return {Cialo::Partner, 0, punkt}; }
UkladLiny::Koniec ogniwo(std::size_t k, double y) { return {Cialo::Ogniwo, k, Wek2(0, y)}; }

// Inner pairs k -> k + 1 at (0, +m) and (0, -m), then the owner's end and,
// when `zPartnerem`, the partner's end.
void polacz(UkladLiny& u, double m, Wek2 zaczep1, Wek2 zaczep2, bool zPartnerem) {
    const std::size_t n = u.ogniwa.size();
    for (std::size_t k = 0; k + 1 < n; ++k) u.pary.push_back({ogniwo(k, m), ogniwo(k + 1, -m)});
    u.pary.push_back({wlasciciel(zaczep1), ogniwo(0, -m)});
    if (zPartnerem) u.pary.push_back({ogniwo(n - 1, m), partner(zaczep2)});
}

}  // namespace

// Turns the point by the pose's rotation, then shifts it: (0, -30) on a pose at (100, 50) turned
// by a quarter (rot = PI / 2) lands at (130, 50).
Wek2 UkladLiny::naPlanszy(const PozaStartowa& p, Wek2 q) {
    const double c = std::cos(p.rot), s = std::sin(p.rot);
    return Wek2(p.x + q.x * c - q.y * s, p.y + q.x * s + q.y * c);
}

UkladLiny UkladLiny::parabola(const PozaStartowa& pozaWlasciciela, Wek2 zaczep1, const PozaStartowa& pozaPartnera,
                              Wek2 zaczep2, std::int32_t idWlasciciela, unsigned nrZaczepu) {
    constexpr double DLUGOSC = 8, ODSTEP = 4, WSUNIECIE = 1.5, KROK = 0.1;
    constexpr double MARGINES = DLUGOSC / 2 - WSUNIECIE;  // 2.5
    sprawdzPoze(pozaWlasciciela, "owner");
    sprawdzPoze(pozaPartnera, "partner");
    const Wek2 p1 = naPlanszy(pozaWlasciciela, zaczep1);
    const Wek2 p2 = naPlanszy(pozaPartnera, zaczep2);
    // An arc at least as wide as this needs more than MAX_OGNIW links; the
    // check also keeps the sampling below bounded.
    if (!(std::fabs(p1.x - p2.x) <= ODSTEP + 9.0 * MAX_OGNIW + 1) || !std::isfinite(p1.y - p2.y)) {
        throw std::invalid_argument("rope: the ends of element " + std::to_string(idWlasciciela) +
                                    "'s rope lie too far apart for " + std::to_string(MAX_OGNIW) + " links");
    }
    // Makes the curve pass through p1 with its vertex at p2: for p1 (0, 0) and p2 (100, 50), a =
    // -0.005 and yParaboli(0) = 0. When both x are equal the division has no finite result, but
    // then neither loop below takes a sample and a stays unused.
    const double a = (p1.y - p2.y) / ((p1.x - p2.x) * (p1.x - p2.x));
    auto yParaboli = [&](double x) { return a * (x - p2.x) * (x - p2.x) + p2.y; };

    std::vector<Wek2> probki;
    if (p1.x < p2.x) {
        for (double x = p1.x; x < p2.x; x += KROK) probki.emplace_back(x, yParaboli(x));
    } else {
        for (double x = p1.x; x > p2.x; x -= KROK) probki.emplace_back(x, yParaboli(x));
    }
    std::vector<double> narastajace;
    double luk = 0;
    for (std::size_t j = 1; j < probki.size(); ++j) {
        luk += std::hypot(probki[j].x - probki[j - 1].x, probki[j].y - probki[j - 1].y);
        narastajace.push_back(luk);
    }

    UkladLiny u;
    constexpr double NA_OGNIWO = DLUGOSC + ODSTEP - 2 * WSUNIECIE;  // 9
    // The limit is 4 + 9 x 101 = 913, which keeps n at 100 or less. Written negated so that a NaN
    // length is refused too.
    if (!(luk < ODSTEP + NA_OGNIWO * (MAX_OGNIW + 1))) {
        throw std::invalid_argument("rope: element " + std::to_string(idWlasciciela) + "'s rope is too long for " +
                                    std::to_string(MAX_OGNIW) + " links");
    }
    // An arc of 100 gives floor(96 / 9) = 10 links.
    const std::size_t n = naLiczbe((luk - ODSTEP) / NA_OGNIWO);
    const std::int32_t id0 = pierwszeId(doklejIndeks(idWlasciciela, nrZaczepu), std::max<std::size_t>(n, 1));
    if (n >= 1) {
        // Shares out what the links leave free among n + 1 joints. Each link takes up 5 between
        // its joint points, so an arc of 100 with 10 links gives (100 - 50) / 11 = 4.55. Rounding
        // n down keeps this at 4 or more.
        u.odstep = (luk - DLUGOSC * n + 2 * WSUNIECIE * n) / (n + 1);
        for (std::size_t k = 1; k <= n; ++k) {
            // Arc length from the owner to the centre of link k: one joint plus 2.5 for the first,
            // then 5 plus one joint for each further link.
            const double s = u.odstep + DLUGOSC / 2 - WSUNIECIE + (k - 1) * (DLUGOSC + u.odstep - 2 * WSUNIECIE);
            // Larger than any difference possible here, as arcs stay below 913.
            double najlepsza = 1000;
            std::size_t j = 0;
            for (std::size_t i = 0; i < narastajace.size(); ++i) {
                if (std::fabs(narastajace[i] - s) < najlepsza) {
                    najlepsza = std::fabs(narastajace[i] - s);
                    j = i;
                }
            }
            const Wek2 p = probki[j];
            const double nachylenie = std::atan(2 * a * (p.x - p2.x)) * 180 / PI;
            // Joint points lie on a link's own y axis, so the slope is turned by 90 degrees: 30
            // becomes -60, and -30 becomes 60.
            const double r = nachylenie < 0 ? nachylenie + 90 : nachylenie - 90;
            u.ogniwa.push_back({id0 + static_cast<std::int32_t>(k - 1), p.x, p.y, Katy::naRadiany(r)});
        }
    } else {
        // Ends closer than one link (or one above the other, with no arc to
        // sample): one link halfway along the straight line, +y toward the
        // partner.
        const double d = std::hypot(p2.x - p1.x, p2.y - p1.y);
        const double dlugosc = probki.size() >= 2 ? luk : d;
        // The link's joint points take 5 of the length and two joints share the rest: 11 gives 3
        // each. Below 5 the joint length is 0, not negative.
        u.odstep = std::max(0.0, (dlugosc - 2 * MARGINES) / 2);
        const double kat = d > 0 ? std::atan2(-(p2.x - p1.x), p2.y - p1.y) : 0.0;
        u.ogniwa.push_back({id0, (p1.x + p2.x) / 2, (p1.y + p2.y) / 2, kat});
    }
    u.odstepMax = 1.1 * u.odstep;
    polacz(u, MARGINES, zaczep1, zaczep2, true);
    return u;
}

UkladLiny UkladLiny::lancuch(const PozaStartowa& pozaWlasciciela, Wek2 zaczep1, const PozaStartowa& pozaPartnera,
                             Wek2 zaczep2, std::int32_t idWlasciciela) {
    constexpr double DLUGOSC = 12, MARGINES = 3, ODSTEP = 6, PRZERWA = 1;
    sprawdzPoze(pozaWlasciciela, "owner");
    sprawdzPoze(pozaPartnera, "partner");
    const Wek2 p1 = naPlanszy(pozaWlasciciela, zaczep1);
    const Wek2 p2 = naPlanszy(pozaPartnera, zaczep2);
    const double dystans = std::hypot(p1.x - p2.x, p1.y - p2.y);
    const double kat = std::atan2(p1.y - p2.y, p1.x - p2.x);
    // 6 + 13 x 101 = 1319; any shorter distance gives at most 100 links.
    const double najdluzszy = ODSTEP + (DLUGOSC + PRZERWA) * (MAX_OGNIW + 1);
    if (!(dystans < najdluzszy)) {
        throw std::invalid_argument("chain: the ends of element " + std::to_string(idWlasciciela) +
                                    "'s chain lie too far apart for " + std::to_string(MAX_OGNIW) + " links");
    }
    // Ends closer than one link (below 19 px) get one link halfway between.
    const std::size_t n = std::max<std::size_t>(1, naLiczbe((dystans - ODSTEP) / (DLUGOSC + PRZERWA)));
    // Free space between neighbouring links. A distance of 100 gives 7 links and (100 - 6 - 84) /
    // 8 = 1.25. It turns negative for short chains, and the clamp below then holds the joint
    // length at 0 or more.
    const double przerwa = (dystans - 2 * MARGINES - DLUGOSC * n) / (n + 1);
    UkladLiny u;
    u.odstep = std::max(0.0, przerwa + 2 * MARGINES);
    const std::int32_t id0 = pierwszeId(idWlasciciela, n);
    // Distance from the owner's point to the first centre, 10.25 in that example. Steps of 13.25
    // bring the seventh to 89.75, again 10.25 from the partner.
    double d = DLUGOSC / 2 + przerwa + 2 * MARGINES - MARGINES;
    for (std::size_t i = 0; i < n; ++i, d += przerwa + DLUGOSC) {
        // kat points from the partner to the owner, so subtracting moves toward the partner, and
        // the added 90 degrees turn each link's +y that way too.
        u.ogniwa.push_back({id0 + static_cast<std::int32_t>(i), p1.x - d * std::cos(kat), p1.y - d * std::sin(kat),
                            kat + Katy::naRadiany(90)});
    }
    u.odstepMax = u.odstep;
    polacz(u, DLUGOSC / 2 - MARGINES, zaczep1, zaczep2, true);
    return u;
}

UkladLiny UkladLiny::linka(const PozaStartowa& pozaWlasciciela, Wek2 zaczep, std::int32_t idWlasciciela) {
    constexpr std::size_t ILOSC = 15;
    constexpr double DLUGOSC = 8, PRZERWA = 1, MARGINES = 1;
    sprawdzPoze(pozaWlasciciela, "owner");
    const Wek2 p = naPlanszy(pozaWlasciciela, zaczep);
    UkladLiny u;
    u.odstep = u.odstepMax = PRZERWA + 2 * MARGINES;
    const std::int32_t id0 = pierwszeId(idWlasciciela, ILOSC);
    const double punkt = DLUGOSC / 2 - MARGINES;  // 3
    // The first centre is 6 below the hook point; with steps of 9 the fifteenth is 132 below.
    double y = p.y + u.odstep - MARGINES + DLUGOSC / 2;
    for (std::size_t i = 0; i < ILOSC; ++i) {
        // The sine makes the S: x is about 1.9 right of the hook point at i = 0, nearly 15 at i =
        // 6 and about 7 left at i = 14.
        const double x = p.x + 15 * std::sin((0.5 + static_cast<double>(i)) / 4);
        if (i > 0) y += PRZERWA + DLUGOSC;
        double kat;
        if (i == 0) {
            kat = std::atan2(y - p.y, x - p.x) - PI / 2;
        } else {
            const Ogniwo& poprzednie = u.ogniwa.back();
            // The lower joint point of the previous link, (0, 3) in its frame. Each link is aimed
            // from there to its own centre, so the links must be built in order.
            const double qx = poprzednie.x - punkt * std::sin(poprzednie.kat);
            const double qy = poprzednie.y + punkt * std::cos(poprzednie.kat);
            kat = std::atan2(y - qy, x - qx) - PI / 2;
        }
        u.ogniwa.push_back({id0 + static_cast<std::int32_t>(i), x, y, kat});
    }
    polacz(u, punkt, zaczep, Wek2(), false);
    return u;
}
