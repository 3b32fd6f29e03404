#pragma once

#include "search/Playtester.h"

#include <nlohmann/json.hpp>

#include <string>
#include <sys/types.h>
#include <vector>

// Playtesters of one board in child processes (the game keeps process-wide
// state, so one game a process), fed attempts over pipes as JSON lines. The
// children are forked before this process starts any thread or window.
class WorkerPool {
public:
    struct Options {
        unsigned set = 0;
        unsigned board = 1;
        int workers = 4;
        std::string size = "160x96";
        std::string worker = "inline";  // the game's worker mode
        std::string assets;            // empty: next to the executable
        bool verbose = false;          // the children's own output is shown
    };
    // Empty, with a message on stderr, when no child could load the board.
    explicit WorkerPool(const Options& options);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    bool ok() const { return !children_.empty(); }
    int size() const { return static_cast<int>(children_.size()); }
    // The board as the first child loaded it (Playtester's info).
    const nlohmann::json& board() const { return board_; }
    // Plays every attempt; the results in the attempts' order. An attempt
    // whose child died comes back not placed.
    std::vector<Playtester::Result> play(const std::vector<Playtester::Attempt>& attempts);
    // Attempts played so far.
    long played() const { return played_; }

private:
    struct Child {
        pid_t pid = -1;
        int to = -1, from = -1;
        std::string buffer;
        long busy = -1;  // index of the attempt it plays
    };
    bool readLine(Child& c, std::string& line);
    void drop(Child& c);

    std::vector<Child> children_;
    nlohmann::json board_;
    long played_ = 0;
};
