#pragma once

#include "search/Playtester.h"
#include "search/SolutionFile.h"

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class WorkerPool;

// Looks for winning placements of a board's forces with the game itself
// (WorkerPool): the ball's path with no force placed gives the places where
// a force can meet it; every force on offer that the budget allows is tried
// there at a range of rotations; when none wins, the placements that brought
// the ball closest to the goal are kept and the next force is sought along
// their new paths. Winners are ranked by score (fewest coins spent and the
// pick-ups taken), then by how forgiving they are.
class Search {
public:
    using Forces = std::vector<SolutionFile::Force>;
    struct Options {
        long maxFrames = 1800;
        // The neighbourhood of a placement: each force moved by
        // k * nearPx / nearSteps in x and in y and turned by
        // k * nearRad / nearSteps, k = -nearSteps..nearSteps.
        double nearPx = 6;
        double nearRad = 0.06;
        int nearSteps = 2;
        int beam = 6;           // placements kept from one force to the next
        int maxForces = 3;
        bool verbose = false;
        std::string log;  // every attempt and its result as a JSON line, when named
    };
    struct Forgiveness {
        int won = 0;
        int tried = 0;
        double share() const { return tried ? static_cast<double>(won) / tried : 0.0; }
    };
    struct Found {
        Forces forces;
        Playtester::Result result;
        int cost = 0;
        Forgiveness forgiveness;
    };

    Search(WorkerPool& pool, const Options& options);

    // The best winner, or nothing when no placement tried wins; `seed`
    // (a recorded solution, say) is tried first and competes with the rest.
    std::optional<Found> find(const std::optional<Forces>& seed = std::nullopt);
    // The share of the neighbourhood of `forces` (the placements themselves
    // included) that still wins: the whole grid for one force, for more a
    // fixed sample of 125 of the grid of them all.
    Forgiveness forgiveness(const Forces& forces);
    // Coins the forces cost.
    int cost(const Forces& forces) const;
    // The rotations a force of class `klasa` is tried at along a path: every
    // `rotStep` from -1.4 to 1.4 rad, only 0 for a force that acts alike at
    // every rotation.
    static std::vector<double> rotations(const std::string& klasa, double rotStep);
    // The attempt with no force placed.
    const Playtester::Result& probe() const { return probe_; }

private:
    struct Tried {
        Forces forces;
        Playtester::Result result;
    };
    std::vector<Tried> along(const Forces& base, const std::vector<std::pair<float, float>>& path, double spacing,
                             const std::vector<double>& offsets, double rotStep);
    std::vector<Tried> play(const std::vector<Forces>& placements, bool trace, bool early);
    std::vector<Forces> neighbourhood(const Forces& forces, double px, double rad, int steps, int sample) const;
    std::optional<Found> best(std::vector<Tried> winners);

    WorkerPool& pool_;
    Options options_;
    Playtester::Result probe_;
    long nextId_ = 1;
    std::unique_ptr<std::ofstream> log_;
};
