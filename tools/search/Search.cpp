/*
 * Looks for a placement of forces that wins the board with a good score and tolerates small
 * shifts. find adds one force per round along the ball's recorded paths, keeping the most
 * promising losing placements as bases, and stops at the first round with winners. best then looks
 * around those winners for a higher score and picks the most forgiving candidate. All attempts go
 * through play, which hands them to the worker pool in batches and logs them.
 */
#include "search/Search.h"

#include "search/WorkerPool.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <set>

namespace {

constexpr double kRotMax = 1.4;       // rotations tried: -kRotMax..kRotMax
constexpr double kOdstepSil = 30;     // a new force keeps this far from the placed ones
constexpr double kMargines = 8;       // and inside the board by this much
constexpr int kProbka = 125;          // neighbourhood sample for several forces

// Rounds to the nearest multiple of krok: 1.234 with 0.01 gives 1.23.
double zaokraglij(double v, double krok) { return std::round(v / krok) * krok; }

// Tells near duplicates apart from distinct placements. Forces are compared by position in the
// list, so the same two forces in swapped order count as different.
bool podobne(const Search::Forces& a, const Search::Forces& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].klasa != b[i].klasa || std::hypot(a[i].x - b[i].x, a[i].y - b[i].y) > 16 ||
            std::abs(a[i].rot - b[i].rot) > 0.25)
            return false;
    }
    return true;
}

}  // namespace

Search::Search(WorkerPool& pool, const Options& options) : pool_(pool), options_(options) {
    // An existing log is emptied when the search is created.
    if (!options_.log.empty()) log_ = std::make_unique<std::ofstream>(options_.log, std::ios::trunc);
}

// Sums the offer prices: forces priced 3 and 5 cost 8. A class that is not in the offer adds
// nothing.
int Search::cost(const Forces& forces) const {
    int c = 0;
    for (const auto& f : forces)
        for (const auto& o : pool_.board()["offer"])
            if (o["class"] == f.klasa) c += o["price"].get<int>();
    return c;
}

// Plays a batch and pairs results with placements by index, so the pool must return them in the
// order of the attempts. Ids continue from batch to batch, which keeps them unique within one
// search.
std::vector<Search::Tried> Search::play(const std::vector<Forces>& placements, bool trace, bool early) {
    std::vector<Playtester::Attempt> attempts;
    for (const Forces& f : placements) {
        Playtester::Attempt a;
        a.id = nextId_++;
        a.forces = f;
        a.maxFrames = options_.maxFrames;
        a.trace = trace;
        a.early = early;
        attempts.push_back(std::move(a));
    }
    std::vector<Playtester::Result> results = pool_.play(attempts);
    std::vector<Tried> tried;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        if (log_) {
            nlohmann::json r = Playtester::toJson(results[i]);
            // The path can hold a point for every second frame, so it is left out of the log line;
            // the Tried returned below still has it.
            r.erase("path");
            *log_ << nlohmann::json{{"attempt", Playtester::toJson(attempts[i])}, {"result", r}}.dump() << '\n';
        }
        tried.push_back({placements[i], std::move(results[i])});
    }
    return tried;
}

// Tries one more force beside the path: each affordable class, at each path point, offset and
// rotation, added to `base`. The number of attempts is the product of these, less the spots that
// are off the board or too near a placed force.
std::vector<Search::Tried> Search::along(const Forces& base, const std::vector<std::pair<float, float>>& path,
                                         double spacing, const std::vector<double>& offsets, double rotStep) {
    const nlohmann::json& b = pool_.board();
    const double szer = b["width"], wys = b["height"];
    const int budget = b["coins"].get<int>() - cost(base);
    // Points along the path, one every `spacing` px of its length.
    std::vector<std::pair<double, double>> punkty;
    // Starting at `spacing` makes the first point count. With spacing 20 and points 8 px apart the
    // sum runs 8, 16, 24, so the next one kept is 24 px on; the excess of 4 is dropped, and gaps
    // are therefore at least `spacing`.
    double droga = spacing;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0) droga += std::hypot(path[i].first - path[i - 1].first, path[i].second - path[i - 1].second);
        if (droga < spacing) continue;
        droga = 0;
        punkty.emplace_back(path[i].first, path[i].second);
    }
    std::vector<Forces> placements;
    for (const auto& o : b["offer"]) {
        // With 10 coins and a base that costs 6, a force priced 5 is skipped because only 4 are
        // left.
        if (o["price"].get<int>() > budget) continue;
        for (const auto& [px, py] : punkty) {
            for (double dy : offsets) {
                // y grows downwards, so a positive offset puts the force under the path.
                const double x = std::round(px), y = std::round(py + dy);
                if (x < kMargines || x > szer - kMargines || y < kMargines || y > wys - kMargines) continue;
                bool wolne = true;
                for (const auto& f : base) wolne = wolne && std::hypot(f.x - x, f.y - y) >= kOdstepSil;
                if (!wolne) continue;
                for (double r : rotations(o["class"].get<std::string>(), rotStep)) {
                    Forces f = base;
                    f.push_back({o["class"].get<std::string>(), x, y, r});
                    placements.push_back(std::move(f));
                }
            }
        }
    }
    return play(placements, false, true);
}

std::vector<double> Search::rotations(const std::string& klasa, double rotStep) {
    // The slowing field acts alike at every rotation: one is enough.
    if (klasa == "Spowalniacz" || rotStep <= 0) return {0.0};
    std::vector<double> out;
    // A step of 0.2 gives 15 values from -1.4 to 1.4. The 1e-9 keeps the last one despite the
    // error that builds up in r, and the rounding removes that error from the result.
    for (double r = -kRotMax; r <= kRotMax + 1e-9; r += rotStep) out.push_back(zaokraglij(r, 0.01));
    return out;
}

// Placements near the given one, each force shifted by up to px and turned by up to rad in `steps`
// steps each way. With px 4 and steps 2 the shifts are -4, -2, 0, 2 and 4. `steps` must be at
// least 1, since it is a divisor.
std::vector<Search::Forces> Search::neighbourhood(const Forces& forces, double px, double rad, int steps,
                                                  int sample) const {
    auto przesun = [&](const SolutionFile::Force& f, int kx, int ky, int kr) {
        SolutionFile::Force g = f;
        g.x = zaokraglij(f.x + kx * px / steps, 0.01);
        g.y = zaokraglij(f.y + ky * px / steps, 0.01);
        g.rot = zaokraglij(f.rot + kr * rad / steps, 0.0001);
        return g;
    };
    std::vector<Forces> out;
    // One force gets the full grid of (2 * steps + 1)^3 placements, 125 for 2 steps, and `sample`
    // is not used. For more forces the grid grows too fast, so it is sampled.
    if (forces.size() == 1) {
        for (int kx = -steps; kx <= steps; ++kx)
            for (int ky = -steps; ky <= steps; ++ky)
                for (int kr = -steps; kr <= steps; ++kr) out.push_back({przesun(forces[0], kx, ky, kr)});
        return out;
    }
    // A fixed sample of the grid of every force's offsets; the placement itself first.
    std::mt19937 los(20);
    // The fixed seed repeats the same sample in every run. The mapping to this range is left to
    // the standard library, so another library may draw other offsets.
    std::uniform_int_distribution<int> k(-steps, steps);
    std::set<std::vector<int>> widziane;
    out.push_back(forces);
    // All zeros stands for the placement itself, already in `out`; marking it as seen keeps it
    // from being drawn again.
    widziane.insert(std::vector<int>(3 * forces.size(), 0));
    long proby = 0;
    // Repeated draws add nothing, so the number of tries is bounded as well; otherwise a grid with
    // fewer points than `sample` would loop forever.
    while (static_cast<int>(out.size()) < sample && ++proby < 100L * sample) {
        std::vector<int> ks;
        for (std::size_t i = 0; i < 3 * forces.size(); ++i) ks.push_back(k(los));
        if (!widziane.insert(ks).second) continue;
        Forces f;
        // Each force takes three consecutive offsets: x, y and rotation.
        for (std::size_t i = 0; i < forces.size(); ++i) f.push_back(przesun(forces[i], ks[3 * i], ks[3 * i + 1], ks[3 * i + 2]));
        out.push_back(std::move(f));
    }
    return out;
}

// Counts how many near placements still win. Those that could not be placed count as tried and
// lower the share. Early stopping is off, so each attempt runs until it wins or meets the frame
// limit.
Search::Forgiveness Search::forgiveness(const Forces& forces) {
    Forgiveness f;
    for (const Tried& t : play(neighbourhood(forces, options_.nearPx, options_.nearRad, options_.nearSteps, kProbka),
                               false, false)) {
        ++f.tried;
        if (t.result.won) ++f.won;
    }
    return f;
}

// Needs at least one winner, because it reads the front of the list; find calls it only with a
// non-empty one.
std::optional<Search::Found> Search::best(std::vector<Tried> winners) {
    auto poWyniku = [](const Tried& a, const Tried& b) { return a.result.score > b.result.score; };
    // The sort is stable, so equal scores keep their order, and a seed that find put in front
    // stays ahead of its equals.
    std::stable_sort(winners.begin(), winners.end(), poWyniku);
    // A wider look around a few distinct winners: a pick-up more or a force
    // less may be near.
    std::vector<Forces> okolice;
    for (const Tried& w : winners) {
        if (okolice.size() >= 4) break;
        bool nowy = true;
        for (const Forces& f : okolice) nowy = nowy && !podobne(f, w.forces);
        if (nowy) okolice.push_back(w.forces);
    }
    for (const Forces& f : okolice)
        for (Tried& t : play(neighbourhood(f, 4 * options_.nearPx, 4 * options_.nearRad, options_.nearSteps, kProbka),
                             false, true))
            if (t.result.won) winners.push_back(std::move(t));
    std::stable_sort(winners.begin(), winners.end(), poWyniku);
    const int top = winners.front().result.score;
    // A few distinct winners of the best score.
    std::vector<Tried> wybrane;
    for (const Tried& w : winners) {
        // The list is sorted by falling score, so the first lower score ends the choice.
        if (w.result.score < top || wybrane.size() >= 3) break;
        bool nowy = true;
        for (const Tried& v : wybrane) nowy = nowy && !podobne(v.forces, w.forces);
        if (nowy) wybrane.push_back(w);
    }
    std::optional<Found> wynik;
    for (const Tried& w : wybrane) {
        // The middle of its winning patch: the winner of a wider grid around it
        // with the most winning grid neighbours.
        const double px = 2 * options_.nearPx, rad = 2 * options_.nearRad;
        const int steps = options_.nearSteps;
        std::vector<Tried> siatka = play(neighbourhood(w.forces, px, rad, steps, kProbka), false, true);
        // If no grid placement reaches the top score, the winner itself stays the choice.
        const Tried* srodek = &w;
        int najwiecej = -1;
        for (const Tried& a : siatka) {
            // Only a placement with at least the top score may become the middle, while the
            // neighbours below count with any winning score.
            if (!a.result.won || a.result.score < top) continue;
            int sasiedzi = 0;
            for (const Tried& b : siatka) {
                if (!b.result.won) continue;
                bool blisko = a.forces.size() == b.forces.size();
                // A neighbour differs by at most one grid step in every coordinate of every force.
                // The 1e-6 absorbs rounding errors. Each placement also counts itself, which adds
                // one to all alike and leaves the order unchanged.
                for (std::size_t i = 0; blisko && i < a.forces.size(); ++i)
                    blisko = std::abs(a.forces[i].x - b.forces[i].x) <= px / steps + 1e-6 &&
                             std::abs(a.forces[i].y - b.forces[i].y) <= px / steps + 1e-6 &&
                             std::abs(a.forces[i].rot - b.forces[i].rot) <= rad / steps + 1e-6;
                sasiedzi += blisko;
            }
            // Strictly more, so the first of several equals is kept.
            if (sasiedzi > najwiecej) {
                najwiecej = sasiedzi;
                srodek = &a;
            }
        }
        Found f{srodek->forces, srodek->result, cost(srodek->forces), forgiveness(srodek->forces)};
        if (options_.verbose)
            std::fprintf(stderr, "  candidate %s: score %d, forgiveness %d/%d\n", SolutionFile::describe(f.forces).c_str(),
                         f.result.score, f.forgiveness.won, f.forgiveness.tried);
        // Among the candidates forgiveness decides, since their scores are all at least `top`; on
        // a tie the earlier one stays.
        if (!wynik || f.forgiveness.share() > wynik->forgiveness.share()) wynik = std::move(f);
    }
    return wynik;
}

std::optional<Search::Found> Search::find(const std::optional<Forces>& seed) {
    // The run without forces is traced because its path is where the first round places forces.
    probe_ = play({Forces{}}, true, true).front().result;
    if (options_.verbose)
        std::fprintf(stderr, "  no force: %s, %zu path points\n", probe_.won ? "WON" : "not won", probe_.path.size());
    std::vector<Tried> nasiona;
    if (seed && !seed->empty()) {
        nasiona = play({*seed}, false, false);
        if (options_.verbose)
            std::fprintf(stderr, "  seed %s: %s, score %d\n", SolutionFile::describe(*seed).c_str(), nasiona[0].result.won ? "won" : "not won",
                         nasiona[0].result.score);
        // A seed that does not win is dropped and plays no further part, not even as a base.
        if (!nasiona[0].result.won) nasiona.clear();
    }
    struct Baza {
        Forces forces;
        std::vector<std::pair<float, float>> path;
    };
    std::vector<Baza> bazy{{{}, probe_.path}};
    // In round d each base has d - 1 forces, so every placement tried has d. The loop also ends
    // when no base is left to build on.
    for (int d = 1; d <= options_.maxForces && !bazy.empty(); ++d) {
        std::vector<Tried> tried;
        for (const Baza& b : bazy) {
            std::vector<Tried> t = along(b.forces, b.path, 20, {18, 30}, 0.2);
            tried.insert(tried.end(), std::make_move_iterator(t.begin()), std::make_move_iterator(t.end()));
        }
        std::vector<Tried> winners;
        for (const Tried& t : tried)
            if (t.result.won) winners.push_back(t);
        // A winning seed competes by score whatever its number of forces.
        if (!winners.empty()) winners.insert(winners.begin(), nasiona.begin(), nasiona.end());
        if (options_.verbose)
            std::fprintf(stderr, "  %d force(s): %zu placements tried, %zu won\n", d, tried.size(), winners.size());
        // Rounds with more forces are not played once one has winners, so a solution with fewer
        // forces is preferred even if more might score higher.
        if (!winners.empty()) return best(std::move(winners));
        // The placements that brought the ball closest, each a base for one more force.
        std::stable_sort(tried.begin(), tried.end(),
                         [](const Tried& a, const Tried& b) { return a.result.closest2 < b.result.closest2; });
        std::vector<Forces> beam;
        for (const Tried& t : tried) {
            // Placements that could not be set up are no use as a base. Similar ones are dropped
            // as well, so that the beam does not fill up with variants of one idea.
            if (!t.result.placed || static_cast<int>(beam.size()) >= options_.beam) continue;
            bool nowy = true;
            for (const Forces& f : beam) nowy = nowy && !podobne(f, t.forces);
            if (nowy) beam.push_back(t.forces);
        }
        bazy.clear();
        // The bases are played again with tracing, since along runs without it and the next round
        // needs the ball's path past the forces already placed.
        for (Tried& t : play(beam, true, true)) bazy.push_back({t.forces, t.result.path});
    }
    // No round found a winner of its own, so a winning seed is improved and returned instead;
    // without one there is no result.
    if (!nasiona.empty()) return best(std::move(nasiona));
    return std::nullopt;
}
