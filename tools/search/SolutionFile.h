#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// One board's recorded solution, content/solutions/setS_boardNN.json: the
// forces placed before Start, in order, and the frame limit of the attempt.
struct SolutionFile {
    struct Force {
        std::string klasa;  // short name, "Sprezyna"
        double x = 0, y = 0, rot = 0;
    };
    unsigned set = 0;
    unsigned board = 1;  // from 1
    std::vector<Force> forces;
    long startFrame = 60;
    long maxFrames = 1800;

    // Null, with the reason in `error`, when the file cannot be read or
    // holds no well-formed solution.
    static std::optional<SolutionFile> read(const std::filesystem::path& file, std::string* error = nullptr);
    static std::optional<SolutionFile> fromJson(const nlohmann::json& j, std::string* error = nullptr);
    nlohmann::json toJson() const;
    bool write(const std::filesystem::path& file) const;

    // "Sprezyna(276,406,0.32) Pochylnia(...)", "-" for none.
    static std::string describe(const std::vector<Force>& forces);
    // "set0_board01", the file's name without .json.
    static std::string key(unsigned set, unsigned board);
    std::string key() const { return key(set, board); }
    // Every solution file of `folder`, sorted by name.
    static std::vector<std::filesystem::path> list(const std::filesystem::path& folder);

    // The frame on which a replay presses Start: the moves wait for the
    // board (the welcome screen comes first) and follow each other.
    long replayStartFrame() const;
    // The gizmaro-headless options that play it as a player would: --play,
    // one --force move per force, --start and --until-won.
    std::vector<std::string> headlessArgs() const;
};

// The final state of each board under its solution (state_hash of the
// headless report), content/solutions/final_states.json.
struct FinalStates {
    static constexpr const char* kFile = "final_states.json";
    std::map<std::string, std::string> hashes;  // key() -> hash

    static FinalStates read(const std::filesystem::path& folder);
    bool write(const std::filesystem::path& folder) const;
};

// A store folder for a headless run of one board: energy full and the board
// open, as a player who reached it has it.
bool seedStore(const std::filesystem::path& folder, unsigned set, unsigned board);
