#pragma once

#include "headless/FrameTimes.h"
#include "platform/app/Application.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

// Runs a program without a display: the offscreen video driver, OpenGL on
// llvmpipe, dummy audio and a clock that moves 1/60 s per frame, so the same
// options give the same run. Options and report fields live in registries;
// the game adds its own with addOption and setReportField.
class HeadlessDriver {
public:
    using Args = std::vector<std::string>;
    // Returns an error text for bad values, empty when fine.
    using OptionHandler = std::function<std::string(const Args&)>;
    using Action = std::function<void(platform::Application&)>;

    HeadlessDriver();

    // `--name` followed by `argCount` values; may be repeated.
    void addOption(const std::string& name, int argCount, const std::string& valuesHelp, OptionHandler handler);
    void setReportField(const std::string& key, std::function<nlohmann::json()> value);
    // Runs `action` at the start of frame `frame` (1-based), before events are polled.
    void at(long frame, Action action);
    // Runs `action` after every frame.
    void afterEachFrame(std::function<void()> action) { afterFrame_.push_back(std::move(action)); }

    // False (after a message and the usage line on stderr) when the command line is bad.
    bool parse(int argc, char** argv);
    std::string usage() const;

    // Creates the application, calls `setup` to build the scene, runs the frames,
    // writes the report, then calls `teardown` while the application still lives.
    // Returns the process exit code.
    int run(const std::function<void(platform::Application&)>& setup,
            const std::function<void()>& teardown = {});

    int width() const { return width_; }
    int height() const { return height_; }
    float dpi() const { return dpi_; }
    long frames() const { return frames_; }
    // As --frames N.
    void setFrames(long n) { frames_ = n; }
    // Off: frame times are not kept (long runs), the report's figures are 0.
    void keepFrameTimes(bool keep) { keepFrameTimes_ = keep; }
    // Ends the run after this frame with `exitCode` (the first one given
    // stands); the report is still written.
    void fail(int exitCode);
    const std::string& storeDir() const { return storeDir_; }
    const std::string& assetsDir() const { return assetsDir_; }

    // Strict number parsing for option handlers.
    static bool toLong(const std::string& text, long& out);
    static bool toFloat(const std::string& text, float& out);
    // This process's resident size and its peak so far, in kB (0 where unknown).
    static long residentKb();
    static long peakResidentKb();

private:
    struct Option {
        int argCount;
        std::string valuesHelp;
        OptionHandler handler;
    };
    std::string frameArg(const std::string& text, long& frame) const;
    bool writeShot(platform::Application& app, const std::string& path);

    std::map<std::string, Option> options_;
    std::vector<std::string> optionOrder_;
    std::map<std::string, std::function<nlohmann::json()>> report_;
    std::multimap<long, Action> actions_;
    std::vector<std::function<void()>> afterFrame_;
    std::vector<long> framesNamed_;  // checked against --frames after parsing
    int width_ = 800, height_ = 480;
    float dpi_ = 0;
    long frames_ = 60;
    long rssAt_ = 0, peakRssAt_ = 0;  // at the frame --rss-at names
    long frameMinMs_ = 0;  // --frame-ms: real time a frame lasts at least
    std::string storeDir_, assetsDir_, reportPath_;
    FrameTimes frameMs_;
    std::vector<std::string> pendingShots_;  // to write after this frame is drawn
    bool failed_ = false;
    bool keepFrameTimes_ = true;
    int exitCode_ = 0;
    platform::Application* app_ = nullptr;
};
