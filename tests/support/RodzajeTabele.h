#pragma once

#include "elementy/Obiekt_Fizyczny.h"
#include "managers/SoundManager.h"
#include "platform/physics/Material.h"
#include "platform/physics/Shape.h"

#include <chipmunk/chipmunk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the tables of the kinds' tests share: the random source driven
// through given values, and a built body checked against the pieces and the
// material a table states.
namespace testsupport {

using Polygon = std::vector<cpVect>;

// The random source runs through the given values, one a draw, over and
// over; the game's own comes back at the end.
class Losowania {
public:
    explicit Losowania(std::vector<double> wartosci) : poprzednie_(SoundManager::instance().losuj) {
        SoundManager::instance().losuj = [w = std::move(wartosci), i = std::size_t{0}]() mutable {
            return w[i++ % w.size()];
        };
    }
    ~Losowania() { SoundManager::instance().losuj = poprzednie_; }
    Losowania(const Losowania&) = delete;
    Losowania& operator=(const Losowania&) = delete;

private:
    std::function<double()> poprzednie_;
};

// n values spread evenly over [0, 1).
inline std::vector<double> rowno(int n) {
    std::vector<double> w;
    for (int i = 0; i < n; ++i) w.push_back((i + 0.5) / n);
    return w;
}

// The body holds one shape per piece, in order, each with the piece's
// vertices (picture pixels, origin at the box's top-left) moved by minus half
// the box and multiplied by `skala`, all of material `m`.
inline void sprawdzKawalki(const Obiekt_Fizyczny& f, double szer, double wys, const std::vector<Polygon>& kawalki,
                           const platform::physics::Material& m, double skala = 1.0) {
    const auto& shapes = f.body.shapes();
    ASSERT_EQ(shapes.size(), kawalki.size());
    for (std::size_t i = 0; i < kawalki.size(); ++i) {
        cpShape* shape = shapes[i]->raw();
        ASSERT_EQ(static_cast<std::size_t>(cpPolyShapeGetCount(shape)), kawalki[i].size()) << "piece " << i;
        std::vector<cpVect> zbudowane;
        for (int k = 0; k < cpPolyShapeGetCount(shape); ++k) zbudowane.push_back(cpPolyShapeGetVert(shape, k));
        for (const cpVect& v : kawalki[i]) {
            const cpVect oczekiwany = cpv((v.x - szer / 2) * skala, (v.y - wys / 2) * skala);
            EXPECT_TRUE(std::any_of(zbudowane.begin(), zbudowane.end(), [&](cpVect w) {
                return std::fabs(w.x - oczekiwany.x) < 1e-9 && std::fabs(w.y - oczekiwany.y) < 1e-9;
            })) << "piece " << i << " holds (" << v.x << ", " << v.y << ") of the picture box";
        }
        const platform::physics::Material& jest = shapes[i]->material();
        EXPECT_EQ(jest.elasticity, m.elasticity);
        EXPECT_EQ(jest.dynamicFriction, m.dynamicFriction);
        EXPECT_EQ(jest.staticFriction, m.staticFriction);
        EXPECT_EQ(jest.density, m.density);
        EXPECT_EQ(jest.rollingFriction, m.rollingFriction);
    }
}

// The area of every shape of the body, summed.
inline double poleKsztaltow(const Obiekt_Fizyczny& f) {
    double pole = 0;
    for (const auto& s : f.body.shapes()) pole += s->area();
    return pole;
}

// Every point of `jest` equals the table's, in order.
template <class Punkty>
void sprawdzPunkty(const Punkty& jest, const std::vector<cpVect>& tabela) {
    ASSERT_EQ(jest.size(), tabela.size());
    for (std::size_t i = 0; i < tabela.size(); ++i) {
        EXPECT_EQ(jest[i].x, tabela[i].x) << "point " << i;
        EXPECT_EQ(jest[i].y, tabela[i].y) << "point " << i;
    }
}

// The names a registry holds in the game's own packages (other tests
// register kinds of their own), in the "." form, without their suffix.
template <class Rejestr>
std::vector<std::string> rodzajeGry(const Rejestr& rejestr, std::string_view sufiks) {
    std::vector<std::string> out;
    for (const std::string& n : rejestr.nazwy()) {
        for (const char* p : {"com.zembrikon.elementy.dynamiczne.", "com.zembrikon.elementy.statyczne.",
                              "com.zembrikon.elementy.sily."}) {
            if (n.starts_with(p)) out.push_back(n.substr(0, n.size() - sufiks.size()));
        }
    }
    return out;
}

}  // namespace testsupport
