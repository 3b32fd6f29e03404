/*
 * Queues scripted force moves while the command line is parsed and plays them one after another
 * during the run. The first accepted option schedules an enter-frame listener; each event advances
 * a counter and hands one step of the move at the head of the queue to GraczSil, until that move
 * finishes or is dropped.
 */
#include "headless/ForceOptions.h"

#include "core/Game.h"
#include "core/Plansza.h"
#include "headless/GraczSil.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "screens/PlayScreen.h"

#include <cmath>
#include <cstdio>

ForceOptions::ForceOptions(HeadlessDriver& driver, std::function<Game*()> gra)
    : driver_(driver), game_(std::move(gra)) {
    driver_.addOption("force", 5, "F CLASS X Y ROT", [this](const HeadlessDriver::Args& a) -> std::string {
        Ruch r{0, GraczSil::klasa(a[1]), 0, 0, 0};
        if (!HeadlessDriver::toLong(a[0], r.klatka) || r.klatka < 1) return "--force needs a frame from 1";
        if (r.klasa.empty()) return "--force: the shop sells no force " + a[1];
        if (!HeadlessDriver::toFloat(a[2], r.x) || !HeadlessDriver::toFloat(a[3], r.y) ||
            !HeadlessDriver::toFloat(a[4], r.rot) || !std::isfinite(r.x) || !std::isfinite(r.y) ||
            !std::isfinite(r.rot))
            return "--force needs a board point X Y and a rotation ROT";
        // Only the first move registers the listener; a second one would count each frame twice.
        if (ruchy_.empty()) {
            driver_.at(1, [this](platform::Application& app) {
                app.stage().addEventListener(platform::events::enterFrame,
                                             [this, &app](platform::Event&) { klatka(app); });
            });
        }
        ruchy_.push_back(r);
        return {};
    });
}

void ForceOptions::klatka(platform::Application& app) {
    ++nrKlatki_;
    // F is the earliest frame: a move whose frame passes while another is running starts right
    // after it.
    if (biezacy_ >= ruchy_.size() || nrKlatki_ < ruchy_[biezacy_].klatka) return;
    Game* g = game_ ? game_() : nullptr;
    auto* ekran = g ? dynamic_cast<PlayScreen*>(g->aktualnyEkran()) : nullptr;
    if (!ekran || !ekran->planszaGry || !ekran->planszaGry->dane) return;  // the board is not loaded yet
    // The first board's bubbles are accepted before the first move.
    if (krok_ == 0 && GraczSil::stuknijDalej(app.stage(), *ekran)) return;
    const Ruch& r = ruchy_[biezacy_];
    const bool dalej = GraczSil::klatkaRuchu(krok_, r.klasa, r.x, r.y, r.rot, app.stage(), *ekran);
    if (!dalej) {
        std::fprintf(stderr, "gizmaro-headless: --force %ld %s: move dropped\n", r.klatka, r.klasa.c_str());
    }
    // A dropped move skips the increment; either way krok_ returns to 0, so the next move begins
    // with its opening step.
    if (!dalej || ++krok_ == GraczSil::KLATKI) {
        ++biezacy_;
        krok_ = 0;
    }
}
