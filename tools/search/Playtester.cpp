/*
 * Drives attempts as a state machine fed by two hooks: touches, an enterFrame listener, makes the
 * taps and force moves, and betweenFrames, called after each frame, reads the board and decides.
 * Both work on the same stan_, proba_ and wynik_. An attempt goes through Gotowy, Stawianie (left
 * out when it has no forces), Start and Trwa; zakoncz then hands over the result, reloads the
 * board and returns to Ladowanie. Koniec is the last state, entered when next_ has nothing more or
 * the board does not load in time.
 */
#include "search/Playtester.h"

#include "core/Game.h"
#include "core/Plansza.h"
#include "core/WorkerKomunikator.h"
#include "elementy/dynamiczne/Pilka_Widok.h"
#include "elementy/grafiki/PrzeszkodaIkonka.h"
#include "elementy/statyczne/Dolek.h"
#include "headless/BoardState.h"
#include "headless/GraczSil.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "screens/PlayScreen.h"
#include "ui/PanelPrawy.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kPonizej = 100;          // below the board by this much: fallen
// Kept squared to spare a square root: 4 means slower than 2 px/s.
constexpr double kSpoczynek2 = 4;          // squared speed of a ball at rest, (px/s)^2
// At 1/60 s per frame this is 2.5 s of game time.
constexpr long kKlatkiSpoczynku = 150;     // frames at rest that end an attempt early
constexpr long kCoIleSladu = 2;
constexpr long kMaxCzekania = 3000;

}  // namespace

Playtester::Playtester(HeadlessDriver& driver, std::function<Game*()> game,
                       std::function<void(const nlohmann::json&)> ready, std::function<std::optional<Attempt>()> next,
                       std::function<void(const Result&)> done)
    : driver_(driver), game_(std::move(game)), ready_(std::move(ready)), next_(std::move(next)), done_(std::move(done)) {
    // The stage is reached through the application, which is first handed over here, so both hooks
    // are set up in frame 1. They hold `this` and a reference to app, and both must outlive the
    // run.
    driver_.at(1, [this](platform::Application& app) {
        app.stage().addEventListener(platform::events::enterFrame, [this, &app](platform::Event&) { touches(app); });
        driver_.afterEachFrame([this, &app] { betweenFrames(app); });
    });
}

// Gives the screen only when its board and the board's data exist, so callers that got a pointer
// may use planszaGry and dane without further checks.
PlayScreen* Playtester::ekran() const {
    Game* g = game_ ? game_() : nullptr;
    auto* e = g ? dynamic_cast<PlayScreen*>(g->aktualnyEkran()) : nullptr;
    return e && e->planszaGry && e->planszaGry->dane ? e : nullptr;
}

// Uses ekran() unchecked, so it may be called only with a board loaded; betweenFrames tests that
// first.
nlohmann::json Playtester::info() const {
    const Plansza& p = *ekran()->planszaGry;
    nlohmann::json offer = nlohmann::json::array();
    for (const DostepnaSila& s : p.dane->silyDoWykorzystania) {
        const std::string pelna = GraczSil::klasa(s.klasa);
        if (pelna.empty()) continue;
        // Keeps the part after the last dot: "a.b.C" becomes "C". Without a dot rfind gives npos,
        // npos + 1 wraps to 0 and the whole name stays.
        offer.push_back({{"class", pelna.substr(pelna.rfind('.') + 1)}, {"price", PanelPrawy::cena(pelna)}});
    }
    nlohmann::json pickups = nlohmann::json::array();
    for (const PrzeszkodaIkonka* i : p.przeszkodyIkonki) pickups.push_back({{"x", i->x()}, {"y", i->y()}, {"points", i->ilePkt}});
    return {{"set", p.nrSetu},
            {"board", p.nrPlanszy},
            {"width", p.szer},
            {"height", p.wys},
            {"wynikMax", p.wynikMax},
            {"coins", p.dane->silyDoWykorzystaniaIle},
            {"offer", offer},
            {"ball", {p.startPilki.x, p.startPilki.y}},
            {"goal", {p.dolek ? p.dolek->x() : 0.0f, p.dolek ? p.dolek->y() : 0.0f}},
            {"goal_r2", p.promienDolka2},
            {"pickups", pickups}};
}

void Playtester::touches(platform::Application& app) {
    PlayScreen* e = ekran();
    if (!e) return;
    if (stan_ == Stan::Start) {
        // A tap on Start, once it is shown (the first board's tutorial shows it last).
        if (!Plansza::graTrwa) GraczSil::stuknijStart(app.stage(), *e);
        return;
    }
    if (stan_ != Stan::Stawianie) return;
    // The first board's bubbles are accepted before each move, as the driver does.
    if (krok_ == 0 && GraczSil::stuknijDalej(app.stage(), *e)) return;
    // sila_ is in range here: Stawianie is entered only with at least one force and left as soon
    // as sila_ reaches their number.
    const SolutionFile::Force& f = proba_.forces[sila_];
    // One step of the move is made per frame. A step that fails ends the whole attempt as not
    // placed, since the remaining forces would not give the asked placement.
    if (!GraczSil::klatkaRuchu(krok_, GraczSil::klasa(f.klasa), f.x, f.y, f.rot, app.stage(), *e)) {
        zakoncz(false, false);
        return;
    }
    // A move takes KLATKI frames. With two forces sila_ goes 0, 1 and then 2, which equals the
    // size, and the state passes to Start.
    if (++krok_ < GraczSil::KLATKI) return;
    krok_ = 0;
    if (++sila_ == proba_.forces.size()) stan_ = Stan::Start;
}

void Playtester::betweenFrames(platform::Application& app) {
    PlayScreen* e = ekran();
    switch (stan_) {
        case Stan::Ladowanie:
            // A board that never loads (not open, or no assets) ends the run.
            if (!e && ++czekanie_ > kMaxCzekania) {
                app.quit();
                stan_ = Stan::Koniec;
            }
            if (!e) return;
            // The same counter serves the wait for the board and the wait for Start, so it is
            // cleared when the first wait is over.
            czekanie_ = 0;
            // Every attempt comes back through Ladowanie after its reload; ogloszony_ keeps ready_
            // to one call per run.
            if (!ogloszony_) ready_(info());
            ogloszony_ = true;
            stan_ = Stan::Gotowy;
            return;
        case Stan::Gotowy: {
            std::optional<Attempt> a = next_();
            if (!a) {
                app.quit();
                stan_ = Stan::Koniec;
                return;
            }
            proba_ = std::move(*a);
            // A fresh result, so no score, path or frame count of the previous attempt is carried
            // over. closest2 starts at infinity so that the first measured distance replaces it.
            wynik_ = Result{};
            wynik_.id = proba_.id;
            wynik_.closest2 = std::numeric_limits<double>::infinity();
            sila_ = 0;
            krok_ = 0;
            spoczynek_ = 0;
            stan_ = proba_.forces.empty() ? Stan::Start : Stan::Stawianie;
            return;
        }
        case Stan::Stawianie:
        case Stan::Koniec:
            return;
        case Stan::Start: {
            Plansza& p = *e->planszaGry;
            // The taps alone do not prove that a force was bought, so the board's own count is
            // compared. If two were asked for and one stands, the attempt ends as not placed.
            if (p.postawioneSily.size() != proba_.forces.size()) {
                zakoncz(false, false);
                return;
            }
            if (!Plansza::graTrwa) {
                // Start never shown (the tutorial waits for its own spot): not an attempt.
                if (++czekanie_ > kMaxCzekania) zakoncz(false, false);
                return;
            }
            czekanie_ = 0;
            wynik_.placed = true;
            stan_ = Stan::Trwa;
            return;
        }
        case Stan::Trwa: {
            Plansza& p = *e->planszaGry;
            ++wynik_.frames;
            // Tested before the early stop and the frame limit, so a board completed in the very
            // last allowed frame still counts as won.
            if (Plansza::planszaUkonczona) {
                wynik_.score = p.wynik;
                wynik_.stars = p.gwiazdki;
                zakoncz(true, true);
                return;
            }
            if (p.pilka && p.dolek) {
                const double bx = p.pilka->x(), by = p.pilka->y();
                const double dx = bx - p.dolek->x(), dy = by - p.dolek->y();
                wynik_.closest2 = std::min(wynik_.closest2, dx * dx + dy * dy);
                if (proba_.trace && wynik_.frames % kCoIleSladu == 0)
                    wynik_.path.emplace_back(static_cast<float>(bx), static_cast<float>(by));
                const double v2 = p.pilka->predkoscX * p.pilka->predkoscX + p.pilka->predkoscY * p.pilka->predkoscY;
                // Counts frames at rest in a row: 149 slow frames followed by one fast frame start
                // again from 0, so a short stop, as at the top of a bounce, does not end the
                // attempt.
                spoczynek_ = v2 < kSpoczynek2 ? spoczynek_ + 1 : 0;
                // y grows downwards: on a board 480 high the ball counts as fallen once its y is
                // over 580.
                if (proba_.early && (by > p.wys + kPonizej || spoczynek_ >= kKlatkiSpoczynku)) {
                    zakoncz(true, false);
                    return;
                }
            }
            if (wynik_.frames >= proba_.maxFrames) zakoncz(true, false);
            return;
        }
    }
}

// Ends an attempt from either hook. The hash must be taken before the board is cleared, as it
// describes the final state. If the screen is gone the result goes out without a hash and there is
// nothing to reload; Ladowanie then waits for a board.
void Playtester::zakoncz(bool placed, bool won) {
    wynik_.placed = placed;
    wynik_.won = won;
    PlayScreen* e = ekran();
    if (e) wynik_.hash = BoardState::text(BoardState::hash(*e->planszaGry));
    done_(wynik_);
    stan_ = Stan::Ladowanie;
    if (!e) return;
    // Reports still on their way (the positions of the last step) belong to
    // this board: they are taken now, or they would move the next board's views.
    if (Game* g = game_ ? game_() : nullptr; g && g->workerKomunikator()) {
        // The wait comes first so that the worker's last messages have arrived when they are
        // collected.
        g->workerKomunikator()->czekajNaWorkera();
        g->workerKomunikator()->odbierzWiadomosci();
    }
    // A fresh board for the next attempt, as Replay gives one.
    Plansza& p = *e->planszaGry;
    // Copied before the clearing, so the reload does not depend on what wyczyscPlansze leaves in
    // these fields.
    const unsigned set = p.nrSetu, nr = p.nrPlanszy;
    p.wyczyscPlansze();
    p.wczytajPlansze(set, nr);
}

// The forces go through SolutionFile, so attempts and solution files share one format for them.
nlohmann::json Playtester::toJson(const Attempt& a) {
    SolutionFile s;
    s.forces = a.forces;
    return {{"id", a.id}, {"forces", s.toJson()["forces"]}, {"max_frames", a.maxFrames}, {"trace", a.trace},
            {"early", a.early}};
}

// Wraps the attempt in a solution so that SolutionFile checks the forces. The set, board and start
// frame only complete that wrapper and are dropped afterwards. Gives nothing when the input is not
// an object or SolutionFile rejects it; a missing key takes its default.
std::optional<Playtester::Attempt> Playtester::attemptFromJson(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    nlohmann::json s = {{"set", 0}, {"board", 1}, {"start_frame", 1}, {"max_frames", j.value("max_frames", 1800L)},
                        {"forces", j.value("forces", nlohmann::json::array())}};
    std::optional<SolutionFile> f = SolutionFile::fromJson(s);
    if (!f) return std::nullopt;
    Attempt a;
    a.id = j.value("id", 0L);
    a.forces = f->forces;
    a.maxFrames = f->maxFrames;
    a.trace = j.value("trace", false);
    a.early = j.value("early", false);
    return a;
}

nlohmann::json Playtester::toJson(const Result& r) {
    nlohmann::json path = nlohmann::json::array();
    // Points are rounded to a tenth of a pixel, 12.3456 to 12.3, so a path read back differs
    // slightly from the recorded one.
    for (const auto& [x, y] : r.path) path.push_back({std::round(x * 10) / 10, std::round(y * 10) / 10});
    // JSON has no infinity, so a ball that was never measured is written as 1e18, which still
    // sorts behind real distances.
    return {{"id", r.id},       {"placed", r.placed}, {"won", r.won},   {"score", r.score},
            {"stars", r.stars}, {"frames", r.frames}, {"hash", r.hash},
            {"closest2", std::isfinite(r.closest2) ? r.closest2 : 1e18}, {"path", path}};
}

// Missing keys take defaults, with 1e18 for closest2 as in toJson; a key of the wrong type makes
// value() throw. Path entries that are not pairs are skipped.
Playtester::Result Playtester::resultFromJson(const nlohmann::json& j) {
    Result r;
    r.id = j.value("id", 0L);
    r.placed = j.value("placed", false);
    r.won = j.value("won", false);
    r.score = j.value("score", 0);
    r.stars = j.value("stars", 0u);
    r.frames = j.value("frames", 0L);
    r.hash = j.value("hash", std::string());
    r.closest2 = j.value("closest2", 1e18);
    if (j.contains("path") && j["path"].is_array())
        for (const nlohmann::json& p : j["path"])
            if (p.is_array() && p.size() == 2) r.path.emplace_back(p[0].get<float>(), p[1].get<float>());
    return r;
}
