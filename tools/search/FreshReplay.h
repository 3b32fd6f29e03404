#pragma once

#include "search/SolutionFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

// Replays of recorded solutions, each in a fresh gizmaro-headless process,
// as the tests run them: --worker MODE, a small window, a store where the
// board is open. Up to `parallel` run at once.
class FreshReplay {
public:
    struct Job {
        SolutionFile solution;
        std::string worker = "inline";  // or "thread"
        nlohmann::json report;           // null when the run failed
        std::string error;
        double seconds = 0;
    };
    FreshReplay(std::filesystem::path headless, std::string size, int parallel);
    void run(std::vector<Job>& jobs) const;

private:
    std::filesystem::path headless_;
    std::string size_;
    int parallel_;
};
