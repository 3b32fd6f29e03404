#pragma once

#include "math/Wek2.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The start pose of an element as both halves hold it: the values of its
// board-build record (32-bit floats), board pixels and radians.
struct PozaStartowa {
    double x = 0.0, y = 0.0, rot = 0.0;
};

// How a parabola rope, a chain or a dangling rope lies at the start: its
// links (ids and poses) and the pairs of bodies that its joints and its
// connectors join. Both halves lay a rope out with this one code from the
// same start poses and hook points, so their link ids, poses and pairs agree.
// A rope that cannot be laid out (a pose that is not finite, a rope so long
// that its ids would run into the next owner's, an id out of range) throws
// std::invalid_argument before anything is built.
struct UkladLiny {
    struct Ogniwo {
        std::int32_t id = 0;
        double x = 0.0, y = 0.0, kat = 0.0;
    };
    // One end of a pair: a body and a point in its own frame.
    struct Koniec {
        enum class Cialo { Wlasciciel, Ogniwo, Partner };
        Cialo cialo = Cialo::Ogniwo;
        std::size_t ogniwo = 0;  // for Cialo::Ogniwo
        Wek2 punkt;
    };
    struct Para {
        Koniec a, b;  // a is the end nearer the owner
    };

    // In order from the owner.
    std::vector<Ogniwo> ogniwa;
    // The joints' order: the inner pairs from the owner's side, then the
    // owner's end, then (when the rope has a partner) the partner's end.
    std::vector<Para> pary;
    // The length of every joint, and the longest it may be: a sagging
    // rope's joints stretch to 1.1 times it, a chain's and a dangling
    // rope's are rigid.
    double odstep = 0.0;
    double odstepMax = 0.0;

    static constexpr std::size_t MAX_OGNIW = 100;

    // The sagging rope from the owner's hook point to the partner's, its
    // vertex at the partner. Links 8 long, joint points 2.5 from their
    // centres; ids 100 x (the owner's id written before the hook-point
    // index) + k. Ends closer than one link get one link.
    static UkladLiny parabola(const PozaStartowa& wlasciciel, Wek2 zaczep1, const PozaStartowa& partner, Wek2 zaczep2,
                              std::int32_t idWlasciciela, unsigned nrZaczepu);
    // The straight, taut chain: links 12 long, joint points 3 from their
    // centres; ids 100 x the owner's id + k. Ends closer than one link get one
    // link.
    static UkladLiny lancuch(const PozaStartowa& wlasciciel, Wek2 zaczep1, const PozaStartowa& partner, Wek2 zaczep2,
                             std::int32_t idWlasciciela);
    // Fifteen pieces hanging in an S from the owner's hook point, straight
    // down the board whatever the owner's rotation; ids 100 x the owner's
    // id + k.
    static UkladLiny linka(const PozaStartowa& wlasciciel, Wek2 zaczep, std::int32_t idWlasciciela);

    // A point of an element's own frame on the board (the element's scale
    // takes no part).
    static Wek2 naPlanszy(const PozaStartowa& poza, Wek2 punkt);
};
