#pragma once

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

struct DriverRun {
    int exitCode;
    std::string err;
};

// Runs the built headless driver in `dir` with `args`.
inline DriverRun runDriver(const std::filesystem::path& dir, const std::string& args) {
    const std::filesystem::path errFile = dir / "stderr.txt";
    const std::string cmd = "cd '" + dir.string() + "' && '" + std::string(GIZMARO_BUILD_DIR) +
                            "/gizmaro-headless' " + args + " >/dev/null 2>'" + errFile.string() + "'";
    const int status = std::system(cmd.c_str());
    std::ifstream in(errFile);
    std::stringstream text;
    text << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

// A JSON file, or a discarded value when it cannot be read.
inline nlohmann::json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// A folder of this process alone (other builds may run the same tests at
// once), removed at the end of the test.
struct TempDir {
    explicit TempDir(const std::string& name)
        : path(std::filesystem::temp_directory_path() / ("gizmaro-headless-" + name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::filesystem::path path;
};

}  // namespace testsupport
