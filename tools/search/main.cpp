// gizmaro-search: finds, records and checks boards' solutions with the game
// itself; see README.md next to this file.
#include "core/Punktacja.h"
#include "search/FreshReplay.h"
#include "search/Search.h"
#include "search/SolutionFile.h"
#include "search/WorkerPool.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* kUsage =
    "usage: gizmaro-search find SET BOARD [--write] [options]\n"
    "       gizmaro-search check [SET BOARD] [--forgiveness] [options]\n"
    "       gizmaro-search hashes [SET BOARD] [options]\n"
    "options: --workers N (4)  --size WxH (160x96)  --solutions DIR  --max-frames F (1800)\n"
    "         --near PX RAD (6 0.06)  --near-steps K (2)  --max-forces N (3)  --log FILE  --verbose\n";

// What the command line sets, with the defaults it starts from. An empty plansza means every
// recorded board, which find does not accept. The solutions folder defaults to the source tree, so
// it does not depend on the working directory.
struct Opcje {
    std::string polecenie;
    std::optional<std::pair<unsigned, unsigned>> plansza;
    bool zapisz = false, wybaczanie = false, gadatliwie = false;
    int workers = 4;
    std::string size = "160x96";
    fs::path solutions = fs::path(GIZMARO_SOURCE_DIR) / "content" / "solutions";
    Search::Options szukanie;
};

using Clock = std::chrono::steady_clock;
double sekundy(Clock::time_point od) { return std::chrono::duration<double>(Clock::now() - od).count(); }

// The whole text must be a decimal number: "12x" and an empty text are refused. Ranges are left to
// the caller.
bool liczba(const char* s, long& out) {
    char* end = nullptr;
    out = std::strtol(s, &end, 10);
    return end && *end == '\0' && end != s;
}

// strtod also reads "inf" and "nan", which isfinite turns away.
bool rzeczywista(const char* s, double& out) {
    char* end = nullptr;
    out = std::strtod(s, &end);
    return end && *end == '\0' && end != s && std::isfinite(out);
}

std::optional<Opcje> czytaj(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    Opcje o;
    o.polecenie = argv[1];
    if (o.polecenie != "find" && o.polecenie != "check" && o.polecenie != "hashes") return std::nullopt;
    int i = 2;
    long set = 0, nr = 0;
    // Both numbers or neither: `check 0 1` takes set 0 and board 1, while a lone `check 3` leaves
    // the 3 to the option loop, which refuses it.
    if (i + 1 < argc && liczba(argv[i], set) && liczba(argv[i + 1], nr)) {
        if (set < 0 || nr < 1) return std::nullopt;
        o.plansza = std::pair{static_cast<unsigned>(set), static_cast<unsigned>(nr)};
        i += 2;
    }
    if (o.polecenie == "find" && !o.plansza) return std::nullopt;
    for (; i < argc; ++i) {
        // a keeps the option's name while ++i moves on to its value. A value out of range fails
        // its own branch, matches no other name and falls to the last else, so `--workers 0` is
        // reported as a bad option --workers.
        const std::string a = argv[i];
        long n = 0;
        // True when at least ile more arguments follow; it has to come before any argv[++i] in the
        // conditions below.
        auto wartosc = [&](int ile) { return i + ile < argc; };
        if (a == "--write") o.zapisz = true;
        else if (a == "--forgiveness") o.wybaczanie = true;
        else if (a == "--verbose") o.gadatliwie = o.szukanie.verbose = true;
        else if (a == "--workers" && wartosc(1) && liczba(argv[++i], n) && n >= 1 && n <= 64) o.workers = static_cast<int>(n);
        else if (a == "--size" && wartosc(1)) o.size = argv[++i];
        else if (a == "--solutions" && wartosc(1)) o.solutions = argv[++i];
        else if (a == "--log" && wartosc(1)) o.szukanie.log = argv[++i];
        else if (a == "--max-frames" && wartosc(1) && liczba(argv[++i], n) && n >= 1) o.szukanie.maxFrames = n;
        else if (a == "--max-forces" && wartosc(1) && liczba(argv[++i], n) && n >= 1 && n <= 6) o.szukanie.maxForces = static_cast<int>(n);
        else if (a == "--near-steps" && wartosc(1) && liczba(argv[++i], n) && n >= 1 && n <= 5) o.szukanie.nearSteps = static_cast<int>(n);
        else if (a == "--near" && wartosc(2) && rzeczywista(argv[i + 1], o.szukanie.nearPx) &&
                 rzeczywista(argv[i + 2], o.szukanie.nearRad) && o.szukanie.nearPx >= 0 && o.szukanie.nearRad >= 0)
            i += 2;
        else {
            std::fprintf(stderr, "gizmaro-search: bad option %s\n", a.c_str());
            return std::nullopt;
        }
    }
    return o;
}

fs::path obokProgramu(const char* nazwa) {
    std::error_code ec;
    // The link gives the program's own location whatever the working directory is; when it cannot
    // be read, the current folder is used instead.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return (ec ? fs::current_path() : self.parent_path()) / nazwa;
}

unsigned gwiazdki(double wynik, double wynikMax) { return Punktacja::gwiazdki(wynik, wynikMax); }

// Both worker modes of each solution, in fresh games. True when every one
// is won and both modes end in the same state.
struct Sprawdzenie {
    SolutionFile s;
    // wygrana needs a win in both modes, zgodne the same state hash and score in both.
    bool wygrana = false, zgodne = false;
    int score = 0;
    unsigned stars = 0;
    long frames = 0;
    // blad stays empty only when the solution is won and both modes agree; callers take an empty
    // blad as a pass.
    std::string hash, blad;
    // Mean time of the two replays.
    double sekundyRuchu = 0;
};

// Runs two jobs for each solution and folds them into one Sprawdzenie, in the order of the input.
// The inline job of solution i lies at 2 * i and the threaded one at 2 * i + 1; the loop that
// reads the results relies on this.
std::vector<Sprawdzenie> sprawdz(const std::vector<SolutionFile>& rozwiazania, const Opcje& o) {
    std::vector<FreshReplay::Job> jobs;
    for (const SolutionFile& s : rozwiazania)
        for (const char* mode : {"inline", "thread"}) {
            FreshReplay::Job j;
            j.solution = s;
            j.worker = mode;
            jobs.push_back(j);
        }
    // run works on the jobs in place; their report, error and seconds are read below.
    FreshReplay(obokProgramu("gizmaro-headless"), o.size, o.workers).run(jobs);
    std::vector<Sprawdzenie> out;
    for (std::size_t i = 0; i < rozwiazania.size(); ++i) {
        const FreshReplay::Job &a = jobs[2 * i], &b = jobs[2 * i + 1];
        Sprawdzenie c;
        c.s = rozwiazania[i];
        c.sekundyRuchu = (a.seconds + b.seconds) / 2;
        // With an error in either replay the reports are not read, so score, frames and hash keep
        // their defaults. The inline error is preferred when both have one.
        if (!a.error.empty() || !b.error.empty()) {
            c.blad = a.error.empty() ? b.error : a.error;
        } else {
            // The inline report must also count exactly one attempt, so a win that took more does
            // not pass.
            c.wygrana = a.report.value("won", false) && b.report.value("won", false) && a.report["attempts"] == 1;
            c.zgodne = a.report["state_hash"] == b.report["state_hash"] && a.report["score"] == b.report["score"];
            c.score = a.report["score"].is_number() ? a.report["score"].get<int>() : 0;
            c.stars = a.report["stars"].is_number() ? a.report["stars"].get<unsigned>() : 0;
            // Frames counted from Start: a report of 1000 frames with Start at 300 gives 700.
            c.frames = a.report.value("frames", 0L) - c.s.replayStartFrame();
            c.hash = a.report["state_hash"].is_string() ? a.report["state_hash"].get<std::string>() : "";
            // A disagreement is named before a loss, since the score, stars and hash kept above
            // then describe the inline run alone.
            if (!c.zgodne) c.blad = "inline and threaded worker end differently";
            else if (!c.wygrana) c.blad = "not won";
        }
        out.push_back(c);
    }
    return out;
}

// Gives the board named on the command line or, without one, every file in the folder. An
// unreadable file sets ok to false and is reported, but the others are still returned, so one
// broken file does not stop the check of the rest.
std::vector<SolutionFile> rozwiazania(const Opcje& o, bool& ok) {
    std::vector<fs::path> pliki;
    if (o.plansza) pliki.push_back(o.solutions / (SolutionFile::key(o.plansza->first, o.plansza->second) + ".json"));
    else pliki = SolutionFile::list(o.solutions);
    std::vector<SolutionFile> out;
    ok = true;
    for (const fs::path& p : pliki) {
        std::string err;
        if (auto s = SolutionFile::read(p, &err)) {
            out.push_back(*s);
        } else {
            std::fprintf(stderr, "gizmaro-search: %s: %s\n", p.c_str(), err.c_str());
            ok = false;
        }
    }
    return out;
}

// The worker mode and the assets folder keep the pool's defaults, so these games run with the
// inline worker.
WorkerPool::Options pula(const Opcje& o, unsigned set, unsigned board) {
    WorkerPool::Options p;
    p.set = set;
    p.board = board;
    p.workers = o.workers;
    p.size = o.size;
    p.verbose = o.gadatliwie;
    return p;
}

// Shows how the stars would fall if wynikMax were set to the best score found. The fixed scores
// are wins without pick-ups: 500 for the win alone, 1500 with the 1000 for one coin left.
void wynikMaxRada(const nlohmann::json& board, int najlepszy) {
    const double wm = board["wynikMax"];
    std::printf("wynikMax: catalogue %g gives the best score %d %u star(s); wynikMax %d gives it 3,\n", wm, najlepszy,
                gwiazdki(najlepszy, wm), najlepszy);
    std::printf("          a win with 1 coin left %u, a win that spends every coin %u\n", gwiazdki(1500, najlepszy),
                gwiazdki(500, najlepszy));
}

// Searches, reports the best placement, replays it in fresh games and records it only when the
// replay confirms it. Returns 1 when no game loads, nothing wins, the replay fails or the files
// cannot be written.
int znajdz(const Opcje& o) {
    const auto [set, nr] = *o.plansza;
    const auto t0 = Clock::now();
    std::optional<Search::Found> found;
    nlohmann::json board;
    long played = 0;
    Playtester::Result probe;
    {
        // The pool lives only in this block, so its child games have ended before the fresh replay
        // starts others; what is needed later is copied to the variables above. search holds a
        // reference to pool and must be declared after it.
        WorkerPool pool(pula(o, set, nr));
        if (!pool.ok()) return 1;
        board = pool.board();
        Search search(pool, o.szukanie);
        std::optional<Search::Forces> seed;
        // A solution already recorded competes with what the search finds. When the file is
        // missing or broken, the search simply runs without a seed.
        if (auto recorded = SolutionFile::read(o.solutions / (SolutionFile::key(set, nr) + ".json"))) seed = recorded->forces;
        found = search.find(seed);
        probe = search.probe();
        played = pool.played();
    }
    const double czas = sekundy(t0);
    std::string oferta;
    for (const auto& f : board["offer"])
        oferta += (oferta.empty() ? "" : ", ") + f["class"].get<std::string>() + " " + std::to_string(f["price"].get<int>());
    std::printf("board %u of set %u: offers %s; %g coins, wynikMax %g\n", nr, set, oferta.c_str(),
                board["coins"].get<double>(), board["wynikMax"].get<double>());
    if (probe.won) std::printf("WARNING: the board is won with no force placed\n");
    // The floor of 1e-9 s keeps the division defined for a run too short to measure.
    std::printf("%ld attempts in %.1f s (%.1f a second, %d workers)\n", played, czas, played / std::max(czas, 1e-9),
                o.workers);
    if (!found) {
        std::printf("no winning placement found\n");
        return 1;
    }
    SolutionFile s;
    s.set = set;
    s.board = nr;
    s.forces = found->forces;
    // The replay gets the same frame limit as the attempts of the search.
    s.maxFrames = o.szukanie.maxFrames;
    std::printf("best: %s, %d coins, score %d, stars %u, forgiveness %d/%d = %.2f, state %s\n",
                SolutionFile::describe(s.forces).c_str(), found->cost, found->result.score, found->result.stars, found->forgiveness.won,
                found->forgiveness.tried, found->forgiveness.share(), found->result.hash.c_str());
    int pickups = 0;
    for (const auto& p : board["pickups"]) pickups += p["points"].get<int>();
    const int left = board["coins"].get<int>() - found->cost;
    // The score is 500 for the win, 1000 for each coin left and the pick-ups, so the pick-ups are
    // what remains. With 3 coins, 1 spent and a score of 2700, that is 2700 - 500 - 2000 = 200.
    std::printf("pick-ups: %d of %d points taken\n", found->result.score - 500 - 1000 * std::max(0, left), pickups);
    wynikMaxRada(board, found->result.score);
    // One solution in gives one result out, so front() has an element.
    const Sprawdzenie c = sprawdz({s}, o).front();
    std::printf("fresh replay: %s, score %d, stars %u, state %s%s%s\n", c.wygrana ? "won" : "NOT WON", c.score, c.stars,
                c.hash.c_str(), c.blad.empty() ? "" : ": ", c.blad.c_str());
    if (!c.blad.empty()) return 1;
    if (o.zapisz) {
        const fs::path p = o.solutions / (s.key() + ".json");
        // write replaces the whole file, so the table is read first and only this board's entry is
        // changed. The hash comes from the fresh replay, the same kind of run that check compares
        // it with later.
        FinalStates states = FinalStates::read(o.solutions);
        states.hashes[s.key()] = c.hash;
        if (!s.write(p) || !states.write(o.solutions)) {
            std::fprintf(stderr, "gizmaro-search: %s cannot be written\n", p.c_str());
            return 1;
        }
        std::printf("written: %s and its final state\n", p.c_str());
    }
    return 0;
}

// Serves both check and hashes: replays the chosen solutions, then prints a row for each. With
// przepiszHashe a new or changed hash is recorded instead of counting as a failure. Returns 1 when
// a file was unreadable or a replay failed, even if the hashes were written.
int sprawdzWszystkie(const Opcje& o, bool przepiszHashe) {
    bool ok = true;
    const std::vector<SolutionFile> lista = rozwiazania(o, ok);
    const auto t0 = Clock::now();
    std::vector<Sprawdzenie> wyniki = sprawdz(lista, o);
    const double czas = sekundy(t0);
    FinalStates states = FinalStates::read(o.solutions);
    std::printf("%-13s %-40s %-4s %5s %5s %8s %6s %-10s %7s%s\n", "board", "forces", "won", "score", "stars",
                "wynikMax", "frames", "state", "s/run", o.wybaczanie ? "  forgiveness" : "");
    for (Sprawdzenie& c : wyniki) {
        std::string stan = "-";
        auto it = states.hashes.find(c.s.key());
        if (c.blad.empty()) {
            // Only a solution that passed is compared. check fails on "new" as well as on
            // "CHANGED", so a solution added by hand needs its hash recorded first.
            stan = it == states.hashes.end() ? "new" : it->second == c.hash ? "same" : "CHANGED";
            if (stan != "same" && !przepiszHashe) ok = false;
            if (przepiszHashe) states.hashes[c.s.key()] = c.hash;
        } else {
            // A failed solution leaves its recorded hash as it was.
            ok = false;
        }
        double wm = 0;
        std::string wyb;
        {
            // One game tells the board's wynikMax; the forgiveness wants them all.
            WorkerPool::Options po = pula(o, c.s.set, c.s.board);
            if (!o.wybaczanie) po.workers = 1;
            // A pool serves one board, so each row has its own, and its games end before the next
            // row's begin.
            WorkerPool pool(po);
            // When no game loads, wm stays 0 and the forgiveness column stays empty.
            if (pool.ok()) {
                wm = pool.board()["wynikMax"];
                if (o.wybaczanie) {
                    Search search(pool, o.szukanie);
                    const Search::Forgiveness f = search.forgiveness(c.s.forces);
                    char t[48];
                    std::snprintf(t, sizeof t, "  %d/%d = %.2f", f.won, f.tried, f.share());
                    wyb = t;
                }
            }
        }
        std::printf("%-13s %-40s %-4s %5d %5u %8g %6ld %-10s %7.2f%s%s%s\n", c.s.key().c_str(), SolutionFile::describe(c.s.forces).c_str(),
                    c.wygrana ? "yes" : "NO", c.score, c.stars, wm, c.frames, stan.c_str(), c.sekundyRuchu, wyb.c_str(),
                    c.blad.empty() ? "" : "  ", c.blad.c_str());
        // Shows the row before the next board's games start, and leaves no buffered text for their
        // fork to copy.
        std::fflush(stdout);
    }
    std::printf("%zu solutions replayed twice (inline and threaded worker) in %.1f s\n", wyniki.size(), czas);
    if (przepiszHashe) {
        if (!states.write(o.solutions)) {
            std::fprintf(stderr, "gizmaro-search: %s cannot be written\n", (o.solutions / FinalStates::kFile).c_str());
            return 1;
        }
        std::printf("final states written: %s\n", (o.solutions / FinalStates::kFile).c_str());
    }
    return ok ? 0 : 1;
}

}  // namespace

// The exit code is 0 for success, 1 when the command failed and 2 when czytaj refused the command
// line.
int main(int argc, char** argv) {
    const std::optional<Opcje> o = czytaj(argc, argv);
    if (!o) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (o->polecenie == "find") return znajdz(*o);
    return sprawdzWszystkie(*o, o->polecenie == "hashes");
}
