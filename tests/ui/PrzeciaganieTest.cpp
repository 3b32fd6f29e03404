#include "PlanszaDlaPaneli.h"

#include "platform/display/DisposalQueue.h"
#include "support/TempStoreDir.h"
#include "ui/PanelPrawy.h"
#include "ui/Przeciaganie.h"
#include "ui/SmartImage.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/Rekordy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double PI = std::numbers::pi;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// A 100 x 100 picture whose alpha is `alfa`(x, y).
template <class F>
std::unique_ptr<SmartImage> obraz(F alfa) {
    std::unique_ptr<SDL_Surface, SurfaceFree> s(SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32));
    auto* px = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            std::uint8_t* p = px + y * s->pitch + x * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(alfa(x, y));
        }
    }
    return std::make_unique<SmartImage>(s.get(), obrazek(100, 100), 1.0);
}

class PierscienObracania : public testsupport::TempStoreDir {
protected:
    PierscienObracania() {
        // Ring opaque on its right edge, hit area on its left edge, the
        // middle (the force) clear in both.
        auto* p = korzen.addChild(std::make_unique<Przeciaganie>(obraz([](int x, int) { return x >= 90 ? 255 : 64; }),
                                                                 obraz([](int x, int) { return x < 10 ? 65 : 0; })));
        pierscien = p;
        pierscien->plansza = &plansza;
        pierscien->setPosition(200, 200);
        sila = plansza.sily.dodajSile("com.zembrikon.elementy.sily.Pochylnia", 200, 200);
        sila->id = 5;
        pierscien->ustawSile(sila);
        // The worker holds the force too, as after its drop on a board.
        Rekordy::zapiszSile(plansza.link.positionBytes(), 5, "com.zembrikon.elementy.sily.Pochylnia", 200, 200);
        plansza.link.wyslijRekord(MessageType::ADD_FORCE);
        poDodaniu = bufor();
    }
    void TearDown() override {
        plansza.sily.wyczysc();
        platform::DisposalQueue::instance().flush();
        testsupport::TempStoreDir::TearDown();
    }
    platform::Point naPierscieniu(double kat) const {
        return {static_cast<float>(200 + 45 * std::cos(kat)), static_cast<float>(200 + 45 * std::sin(kat))};
    }
    // The link's record buffer: the last record written to the worker.
    std::vector<std::uint8_t> bufor() {
        const auto b = plansza.link.positionBytes().bytes();
        return {b.begin(), b.end()};
    }
    // The worker took everything sent to it without an error.
    bool bezBledow() {
        plansza.link.odbierzWiadomosci();
        return plansza.link.liczbaBledow() == 0;
    }

    PlanszaDlaPaneli plansza;
    platform::Sprite korzen;
    Przeciaganie* pierscien = nullptr;
    Sila_Widok* sila = nullptr;
    std::vector<std::uint8_t> poDodaniu;  // the buffer once the force was added
};

}  // namespace

// The turn is the angle swept about the ring's centre since the drag began,
// added to the poses both had then, and kept in -pi..pi; lifting the finger
// sends the UPDATE_FORCE record of the final pose through the board's worker
// link, which the worker takes for its placed force.
TEST_F(PierscienObracania, DragTurnsTheForceByTheSweptAngle) {
    struct Case {
        const char* nazwa;
        double katPierscienia, katSily;
        double od, do_;
        double oczekiwanySily;
    };
    const Case cases[] = {
        {"quarter turn", 0, 0, 0, PI / 2, PI / 2},
        {"quarter turn back", 0, 0.5, PI / 2, 0, 0.5 - PI / 2},
        {"across the left horizontal", 0, 0, 170 * PI / 180, -170 * PI / 180, 20 * PI / 180},
        {"ring turned before, force near pi", 1.0, 3.0, 0, PI / 2, 3.0 + PI / 2 - 2 * PI},
        {"from below to above", 0, -3.0, PI / 2, -PI / 2, -3.0 - PI + 2 * PI},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        const std::vector<std::uint8_t> przed = bufor();
        pierscien->grafika->setRotation(static_cast<float>(c.katPierscienia));
        sila->setRotation(static_cast<float>(c.katSily));
        dotknij(*pierscien, 3, platform::TouchPhase::Began, naPierscieniu(c.od));
        EXPECT_TRUE(plansza.obracanie);
        dotknij(*pierscien, 3, platform::TouchPhase::Moved, naPierscieniu((c.od + c.do_) / 2));
        dotknij(*pierscien, 3, platform::TouchPhase::Moved, naPierscieniu(c.do_));
        EXPECT_EQ(bufor(), przed) << "nothing is sent while the ring turns";
        dotknij(*pierscien, 3, platform::TouchPhase::Ended, naPierscieniu(c.do_));
        EXPECT_FALSE(plansza.obracanie);
        EXPECT_NEAR(sila->rotation(), c.oczekiwanySily, 1e-4);
        EXPECT_NEAR(pierscien->grafika->rotation(),
                    Przeciaganie::normalizujKat(c.katPierscienia + c.oczekiwanySily - c.katSily), 1e-4);
        EXPECT_TRUE(bezBledow());
        platform::ByteBuffer b;
        std::vector<std::uint8_t> bytes = bufor();
        b.swapBytes(bytes);
        const PozycjaSily poza = Rekordy::czytajPozycjeSily(b);
        EXPECT_EQ(poza.id, static_cast<std::int32_t>(sila->id));
        EXPECT_EQ(poza.x, 200);
        EXPECT_EQ(poza.y, 200);
        EXPECT_NEAR(poza.rotation, c.oczekiwanySily, 1e-4);
        EXPECT_LE(std::abs(poza.rotation), PI);
    }
}

TEST(PierscienKat, NormalisedIntoMinusPiToPi) {
    const std::pair<double, double> cases[] = {{0, 0},          {PI / 2, PI / 2},   {3 * PI / 2, -PI / 2},
                                               {-3 * PI / 2, PI / 2}, {7 * PI, PI},  {2 * PI + 0.25, 0.25},
                                               {NAN, 0}};
    for (const auto& [we, wy] : cases) {
        EXPECT_NEAR(std::abs(Przeciaganie::normalizujKat(we)), std::abs(wy), 1e-12) << we;
        EXPECT_LE(std::abs(Przeciaganie::normalizujKat(we)), PI);
    }
}

// The ring takes a touch where either picture is opaque above 64, the hidden
// hit area included; elsewhere the touch goes to what lies below.
TEST_F(PierscienObracania, TouchesPassThroughWhereBothPicturesAreClear) {
    EXPECT_EQ(korzen.hitTest({245, 200}), pierscien->grafika);
    EXPECT_EQ(korzen.hitTest({155, 200}), pierscien->obszarDotyku);
    EXPECT_EQ(korzen.hitTest({200, 200}), nullptr);  // alpha 64 and 0
    EXPECT_EQ(korzen.hitTest({160, 200}), nullptr);
}

// Disabled at the start of an attempt (with the trash), enabled after a
// reset without showing; only a touched force shows it again.
TEST_F(PierscienObracania, SwitchingOffHidesTheTrashAndOnlyZapalShows) {
    PanelPrawy panel;
    pierscien->ustawPanelPrawy(panel);
    panel.pokazUsunSileBtn();
    pierscien->zapal();
    EXPECT_TRUE(pierscien->visible());
    pierscien->wylacz();
    EXPECT_FALSE(pierscien->visible());
    EXPECT_FALSE(panel.koszBtn->visible());
    pierscien->zapal();
    EXPECT_FALSE(pierscien->visible());
    pierscien->wlacz();
    EXPECT_FALSE(pierscien->visible());
    pierscien->zapal();
    EXPECT_TRUE(pierscien->visible());
    // A force thrown away leaves the ring with nothing to turn.
    plansza.sily.usunSile(sila);
    dotknij(*pierscien, 1, platform::TouchPhase::Began, naPierscieniu(0));
    dotknij(*pierscien, 1, platform::TouchPhase::Ended, naPierscieniu(1));
    EXPECT_FALSE(plansza.obracanie);
    EXPECT_EQ(bufor(), poDodaniu) << "nothing is sent";
}
