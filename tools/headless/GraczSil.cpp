/*
 * Plays the touches of a force purchase on the stage, one frame at a time. klatkaRuchu keeps no
 * state of its own: the frame number picks the touch, so the caller must pass the numbers in order
 * from 0 without gaps. Frames with no touch give the screen time to react between steps. A false
 * result means the move cannot go on, and the caller has to abandon it.
 */
#include "headless/GraczSil.h"

#include "core/Plansza.h"
#include "elementy/Sila_Widok.h"
#include "elementy/manual/Manual.h"
#include "platform/display/Stage.h"
#include "screens/PlayScreen.h"
#include "ui/PanelPrawy.h"
#include "ui/Przeciaganie.h"
#include "ui/SilaKontener.h"
#include "ui/SmartImage.h"
#include "ui/StartButton.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

// Next and Start taps use a touch id of their own, apart from the finger that makes the move.
constexpr int kDotyk = 7;
constexpr int kDotykPrzycisku = 8;
// Frame numbers within one move: the shop opens at 0, the icon is dragged from 20 to 30, the shop
// closes at 31, the force is touched at 52 and the ring is dragged from 53 to 64. All must stay
// below KLATKI.
constexpr long kOtwarcie = 0, kChwyt = 20, kUpuszczenie = 30, kZamkniecie = 31;
constexpr long kWybor = 52, kObrotStart = 53, kObrotKoniec = 64;

using platform::Point;
using platform::TouchPhase;

void stuknij(platform::Stage& stage, Point p, int dotyk = kDotyk) {
    stage.touch(dotyk, TouchPhase::Began, p);
    stage.touch(dotyk, TouchPhase::Ended, p);
}

Point srodek(const platform::DisplayObject& o) {
    const platform::Rectangle b = o.bounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

// The position in klasySil is also used as the position in the shop's sily. Only the full name
// matches, so short names must go through klasa() first.
int indeks(const std::string& klasa) {
    for (std::size_t i = 0; i < PanelPrawy::klasySil.size(); ++i) {
        if (klasa == PanelPrawy::klasySil[i]) return static_cast<int>(i);
    }
    return -1;
}

// A point of the ring (ring coordinates, on its x axis) that the stage's hit
// test gives to the ring itself.
std::optional<double> promienPierscienia(platform::Stage& stage, Przeciaganie& ring) {
    // Searches outward in steps of one unit, so points where something else takes the touch are
    // passed over.
    for (double r = 1; r < 200; r += 1) {
        platform::DisplayObject* hit = stage.hitTest(ring.localToGlobal({static_cast<float>(r), 0}));
        if (hit == ring.grafika || hit == ring.obszarDotyku) return r;
    }
    return std::nullopt;
}

// The first board's tutorial, when the board has one.
Manual* samouczek(const Plansza& plansza) {
    for (const auto& h : plansza.dodatki)
        if (auto* m = dynamic_cast<Manual*>(h.get())) return m;
    return nullptr;
}

bool brak(const char* co) {
    std::fprintf(stderr, "gizmaro-headless: --force: %s\n", co);
    return false;
}

}  // namespace

// A true result makes ForceOptions spend the frame on this tap and hold back the move's first
// step.
bool GraczSil::stuknijDalej(platform::Stage& stage, PlayScreen& ekran) {
    Manual* m = ekran.planszaGry ? samouczek(*ekran.planszaGry) : nullptr;
    platform::Button* dalej = m ? m->czekajacyDalej() : nullptr;
    if (!dalej) return false;
    stuknij(stage, srodek(*dalej), kDotykPrzycisku);
    return true;
}

bool GraczSil::stuknijStart(platform::Stage& stage, PlayScreen& ekran) {
    StartButton* start = ekran.Start_btn;
    if (!start || !start->visible()) return false;
    stuknij(stage, srodek(*start), kDotykPrzycisku);
    return true;
}

std::string GraczSil::klasa(const std::string& nazwa) {
    for (const char* pelna : PanelPrawy::klasySil) {
        const std::string p = pelna;
        // Without a dot, rfind gives npos and npos + 1 wraps to 0, so the short name is then the
        // whole name.
        if (nazwa == p || nazwa == p.substr(p.rfind('.') + 1)) return p;
    }
    return {};
}

bool GraczSil::klatkaRuchu(long k, const std::string& klasa, double x, double y, double rot, platform::Stage& stage,
                           PlayScreen& ekran) {
    PanelPrawy* sklep = ekran.panelPrawy;
    Plansza* plansza = ekran.planszaGry;
    const int i = indeks(klasa);
    if (!sklep || !plansza || i < 0) return brak("no play screen with a shop for that force");
    SilaKontener& kontener = *sklep->sily[static_cast<std::size_t>(i)];
    const Point cel = plansza->localToGlobal({static_cast<float>(x), static_cast<float>(y)});

    // Checked only on the opening frame, before any touch of the move has been sent.
    if (k == kOtwarcie && Plansza::graTrwa) return brak("an attempt is running; forces go before Start");
    // One button both shows and hides the shop, so it is tapped only when the shop is in the wrong
    // state; a shop already open at frame 0 stays open.
    if ((k == kOtwarcie && sklep->ukryty) || (k == kZamkniecie && !sklep->ukryty)) {
        stuknij(stage, srodek(*sklep->pokazUkryjBtn()));
    } else if (k >= kChwyt && k <= kUpuszczenie) {
        // The icon's resting centre: the holder's top-left plus half the icon.
        const platform::Rectangle ikona = kontener.ikonka()->bounds(nullptr);
        const Point start = kontener.localToGlobal({0, 0});
        const Point z{start.x + ikona.width / 2, start.y + ikona.height / 2};
        // Runs from 0 to 1 over the drag: frame 25 gives 0.5, halfway to the target, and frame 30
        // lifts the finger exactly on it.
        const float t = static_cast<float>(k - kChwyt) / static_cast<float>(kUpuszczenie - kChwyt);
        const Point p{z.x + (cel.x - z.x) * t, z.y + (cel.y - z.y) * t};
        if (k == kChwyt && !kontener.czyAktywny()) return brak("that force is not on offer or too dear");
        stage.touch(kDotyk, k == kChwyt ? TouchPhase::Began : k == kUpuszczenie ? TouchPhase::Ended : TouchPhase::Moved,
                    p);
    } else if (k == kWybor && (rot != 0 || (samouczek(*plansza) && samouczek(*plansza)->krok() == 5))) {
        if (plansza->postawioneSily.empty()) return brak("the force was not placed");
        // The last entry is taken as the force just dropped; the touch lands on its own origin.
        stuknij(stage, plansza->postawioneSily.back()->localToGlobal({0, 0}));
    } else if (rot != 0 && k >= kObrotStart && k <= kObrotKoniec) {
        Przeciaganie* ring = Plansza::przeciaganie;
        if (!ring || !ring->visible()) return brak("the rotation ring is not shown");
        // The hit area is a full circle: the radius found on the x axis holds at every angle.
        const auto promien = promienPierscienia(stage, *ring);
        if (!promien) return brak("no point of the rotation ring can be touched");
        const double r = *promien;
        // The last move already reaches the full angle; the lift only ends the drag.
        const double a =
            rot * std::min(1.0, static_cast<double>(k - kObrotStart) / static_cast<double>(kObrotKoniec - 1 - kObrotStart));
        const Point p = ring->localToGlobal({static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a))});
        stage.touch(kDotyk,
                    k == kObrotStart ? TouchPhase::Began : k == kObrotKoniec ? TouchPhase::Ended : TouchPhase::Moved, p);
    }
    // Frames with nothing to touch also end here: a quiet frame is no failure.
    return true;
}
