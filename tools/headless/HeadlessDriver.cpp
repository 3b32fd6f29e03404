/*
 * Runs the application for a limited number of frames as the command line asks, and leaves
 * screenshots, a JSON report and an exit code. The constructor registers the built-in options and
 * report fields, and other classes add theirs before parse(). Option handlers check their values,
 * then store a setting or schedule an action for a frame. run() performs each frame's actions,
 * runs the frame and calls the after-frame callbacks; at the end it evaluates the report fields
 * and then calls teardown.
 */
#include "headless/HeadlessDriver.h"

#include "platform/assets/AssetManager.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

using platform::Application;
using platform::Point;
using platform::TouchPhase;

namespace {
constexpr long dragFrames = 5;  // a drag: began, four moves, ended
constexpr int maxWindowSide = 16384;
}  // namespace

// strtol stops at the first character it cannot use, so *end must be the terminator: "12x" is
// refused. It sets errno on overflow but does not clear it on success, hence the reset. out is
// written only on success.
bool HeadlessDriver::toLong(const std::string& text, long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}

// strtof also accepts "nan" and "inf"; the finiteness test refuses them.
bool HeadlessDriver::toFloat(const std::string& text, float& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const float v = std::strtof(text.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Follows the convention of the option handlers: an empty string is success, so callers can return
// the message as it is.
std::string HeadlessDriver::frameArg(const std::string& text, long& frame) const {
    if (!toLong(text, frame) || frame < 1) return "frame number must be 1 or more: " + text;
    return {};
}

HeadlessDriver::HeadlessDriver() {
    addOption("size", 1, "WxH", [this](const Args& a) -> std::string {
        long w = 0, h = 0;
        // Splits at the first x: "640x480" gives 640 and 480, while in "1x2x3" the rest "2x3" is
        // no number and is refused.
        const auto x = a[0].find('x');
        if (x == std::string::npos || !toLong(a[0].substr(0, x), w) || !toLong(a[0].substr(x + 1), h) || w < 1 ||
            h < 1 || w > maxWindowSide || h > maxWindowSide)
            return "bad size: " + a[0];
        width_ = static_cast<int>(w);
        height_ = static_cast<int>(h);
        return {};
    });
    addOption("dpi", 1, "D", [this](const Args& a) -> std::string {
        if (!toFloat(a[0], dpi_) || dpi_ <= 0) return "bad dpi: " + a[0];
        return {};
    });
    addOption("store-dir", 1, "DIR", [this](const Args& a) -> std::string {
        std::error_code ec;
        std::filesystem::create_directories(a[0], ec);
        // create_directories also returns false for a folder that already exists, so this test
        // decides instead.
        if (!std::filesystem::is_directory(a[0], ec)) return "store folder cannot be made: " + a[0];
        storeDir_ = a[0];
        return {};
    });
    addOption("assets", 1, "DIR", [this](const Args& a) -> std::string {
        if (a[0].empty()) return "empty asset folder";
        assetsDir_ = a[0];
        return {};
    });
    addOption("frames", 1, "N", [this](const Args& a) -> std::string {
        if (!toLong(a[0], frames_) || frames_ < 1) return "bad frame count: " + a[0];
        return {};
    });
    addOption("frame-ms", 1, "MS", [this](const Args& a) -> std::string {
        if (!toLong(a[0], frameMinMs_) || frameMinMs_ < 0 || frameMinMs_ > 1000) return "bad frame time: " + a[0];
        return {};
    });
    addOption("tap", 3, "F X Y", [this](const Args& a) -> std::string {
        long f = 0;
        Point p;
        if (auto err = frameArg(a[0], f); !err.empty()) return err;
        if (!toFloat(a[1], p.x) || !toFloat(a[2], p.y)) return "bad tap position";
        // Both phases go out in one action, so the finger is down and up again before the frame
        // runs.
        at(f, [p](Application& app) {
            app.stage().touch(0, TouchPhase::Began, p);
            app.stage().touch(0, TouchPhase::Ended, p);
        });
        return {};
    });
    addOption("drag", 5, "F X1 Y1 X2 Y2", [this](const Args& a) -> std::string {
        long f = 0;
        Point from, to;
        if (auto err = frameArg(a[0], f); !err.empty()) return err;
        if (!toFloat(a[1], from.x) || !toFloat(a[2], from.y) || !toFloat(a[3], to.x) || !toFloat(a[4], to.y))
            return "bad drag positions";
        // A drag at frame 10 begins on 10, moves on 11 to 14 and ends on 15. Every step is
        // scheduled through at(), so the last one must also lie within --frames.
        for (long i = 0; i <= dragFrames; ++i) {
            const float t = static_cast<float>(i) / dragFrames;
            const Point p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
            const TouchPhase phase = i == 0 ? TouchPhase::Began : i == dragFrames ? TouchPhase::Ended : TouchPhase::Moved;
            at(f + i, [p, phase](Application& app) { app.stage().touch(0, phase, p); });
        }
        return {};
    });
    addOption("key", 2, "F back", [this](const Args& a) -> std::string {
        long f = 0;
        if (auto err = frameArg(a[0], f); !err.empty()) return err;
        if (a[1] != "back") return "unknown key: " + a[1];
        at(f, [](Application&) {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
            e.key.keysym.sym = SDLK_AC_BACK;
            // Goes through SDL's event queue, as a real key press does, instead of calling the
            // application directly.
            SDL_PushEvent(&e);
        });
        return {};
    });
    addOption("shot", 2, "F FILE.png", [this](const Args& a) -> std::string {
        long f = 0;
        if (auto err = frameArg(a[0], f); !err.empty()) return err;
        if (a[1].empty()) return "empty shot file name";
        const std::string path = a[1];
        // Only noted here; the after-draw callback in run() reads the pixels once this frame has
        // been drawn.
        at(f, [this, path](Application&) { pendingShots_.push_back(path); });
        return {};
    });
    addOption("rss-at", 1, "F", [this](const Args& a) -> std::string {
        long f = 0;
        if (auto err = frameArg(a[0], f); !err.empty()) return err;
        // Actions run before their frame, so this measures memory before frame F is run.
        at(f, [this](Application&) {
            rssAt_ = residentKb();
            peakRssAt_ = peakResidentKb();
        });
        return {};
    });
    addOption("report", 1, "FILE.json", [this](const Args& a) -> std::string {
        if (a[0].empty()) return "empty report file name";
        reportPath_ = a[0];
        return {};
    });

    setReportField("missing_assets", [] {
        auto names = nlohmann::json::array();
        // With no current asset manager the field is an empty array.
        if (const platform::AssetManager* assets = platform::AssetManager::current())
            for (const std::string& name : assets->missingNames()) names.push_back(name);
        return names;
    });
    setReportField("rss_kb", [] { return residentKb(); });
    setReportField("peak_rss_kb", [] { return peakResidentKb(); });
    setReportField("rss_kb_at", [this] { return rssAt_; });
    setReportField("peak_rss_kb_at", [this] { return peakRssAt_; });
    setReportField("frame_ms_median", [this] { return frameMs_.quantile(0.5); });
    setReportField("frame_ms_p99", [this] { return frameMs_.quantile(0.99); });
}

void HeadlessDriver::addOption(const std::string& name, int argCount, const std::string& valuesHelp,
                               OptionHandler handler) {
    // Registering a name again replaces its handler but keeps its place in the usage text.
    if (!options_.count(name)) optionOrder_.push_back(name);
    options_[name] = {argCount, valuesHelp, std::move(handler)};
}

void HeadlessDriver::setReportField(const std::string& key, std::function<nlohmann::json()> value) {
    report_[key] = std::move(value);
}

void HeadlessDriver::at(long frame, Action action) {
    // Kept so that parse() can refuse frames past the end; that cannot be checked here, because
    // --frames may come later on the command line.
    framesNamed_.push_back(frame);
    actions_.emplace(frame, std::move(action));
}

std::string HeadlessDriver::usage() const {
    std::string u = "usage: gizmaro-headless";
    for (const auto& name : optionOrder_) {
        const Option& o = options_.at(name);
        u += " [--" + name + (o.valuesHelp.empty() ? "" : " " + o.valuesHelp) + "]";
    }
    return u;
}

namespace {

// A "Name:   1234 kB" line of /proc/self/status.
long statusKb(const char* name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    // rfind at position 0 is a prefix test. strtol then skips the blanks and stops before the
    // unit; a missing file or line gives 0.
    while (std::getline(status, line))
        if (line.rfind(name, 0) == 0) return std::strtol(line.c_str() + std::strlen(name), nullptr, 10);
    return 0;
}

}  // namespace

long HeadlessDriver::residentKb() { return statusKb("VmRSS:"); }
// VmHWM is the highest VmRSS the process has reached.
long HeadlessDriver::peakResidentKb() { return statusKb("VmHWM:"); }

bool HeadlessDriver::parse(int argc, char** argv) {
    auto fail = [this](const std::string& why) {
        std::fprintf(stderr, "gizmaro-headless: %s\n%s\n", why.c_str(), usage().c_str());
        return false;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--", 0) != 0) return fail("unexpected argument: " + arg);
        auto it = options_.find(arg.substr(2));
        if (it == options_.end()) return fail("unknown option: " + arg);
        const Option& o = it->second;
        // With argc = 4 and i = 2, one value fits (3 > 3 is false) but two do not (4 > 3).
        if (i + o.argCount > argc - 1) return fail(arg + " needs " + o.valuesHelp);
        // Values are taken by count alone, so a negative number such as -20 is not mistaken for an
        // option.
        Args values(argv + i + 1, argv + i + 1 + o.argCount);
        i += o.argCount;
        if (const std::string err = o.handler(values); !err.empty()) return fail(err);
    }
    // Runs after all options, when frames_ has its final value.
    for (long f : framesNamed_)
        if (f > frames_) return fail("frame " + std::to_string(f) + " is after the last frame");
    return true;
}

bool HeadlessDriver::writeShot(Application& app, const std::string& path) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(app.renderer(), &w, &h);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    // The steps stop at the first failure, so nothing is read into a missing surface or saved from
    // a failed read. The surface and the read use the same pixel format, and the surface is freed
    // on either return.
    if (!shot || SDL_RenderReadPixels(app.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), path.c_str()) != 0) {
        std::fprintf(stderr, "gizmaro-headless: shot %s: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

void HeadlessDriver::fail(int exitCode) {
    // The first non-zero code wins. Outside run(), where app_ is null, the code is only
    // remembered.
    if (exitCode_ == 0) exitCode_ = exitCode;
    if (app_) app_->quit();
}

int HeadlessDriver::run(const std::function<void(Application&)>& setup, const std::function<void()>& teardown) {
    platform::AppConfig config;
    config.headless = true;
    config.width = width_;
    config.height = height_;
    config.dpi = dpi_;
    if (!assetsDir_.empty()) config.fontFolder = (std::filesystem::path(assetsDir_) / "fonts").string();
    Application app(config);
    // Neither setup nor teardown has run at this point, and no report is written.
    if (!app.ok()) return 1;
    // Set before setup, so that a fail() called from there can already quit the application.
    app_ = &app;
    if (setup) setup(app);
    // Pixels are read after drawing, before the frame is presented.
    app.setAfterDraw([this, &app] {
        // A shot that cannot be written does not stop the run, but makes the exit code 1.
        for (const std::string& path : pendingShots_)
            if (!writeShot(app, path)) failed_ = true;
        pendingShots_.clear();
    });
    // The window's close button ends no headless run early.
    app.addEventListener(platform::appevents::close, [](platform::Event&) {});
    frameMs_.clear();
    long frame = 1;
    for (; frame <= frames_; ++frame) {
        const auto began = std::chrono::steady_clock::now();
        auto [from, to] = actions_.equal_range(frame);
        // Before runFrame(), so that the touches and keys sent here precede the frame they were
        // scheduled for.
        for (auto it = from; it != to; ++it) it->second(app);
        const bool more = app.runFrame();
        if (keepFrameTimes_) frameMs_.add(app.lastFrameMillis());
        for (const auto& action : afterFrame_) action();
        // The break comes after the callbacks, so the frame that ends the run is still timed and
        // seen by them.
        if (!more) break;
        // Real time for what runs outside the frames (network answers); the game's clock is unchanged.
        if (frameMinMs_ > 0) std::this_thread::sleep_until(began + std::chrono::milliseconds(frameMinMs_));
    }
    if (!reportPath_.empty()) {
        nlohmann::json report;
        // After a full loop frame is one past the end, so 100 frames leave 101 and min() gives
        // 100; after a break at frame 40 it is 40.
        report["frames"] = std::min(frame, frames_);
        for (const auto& [key, value] : report_) report[key] = value();
        std::ofstream out(reportPath_);
        // The replace handler puts a substitute character for invalid UTF-8, where the default
        // would throw.
        out << report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        // Covers both a file that could not be opened and a write that failed.
        if (!out) {
            std::fprintf(stderr, "gizmaro-headless: report %s cannot be written\n", reportPath_.c_str());
            failed_ = true;
        }
    }
    // Comes after the report, whose fields may read what teardown destroys, and while app still
    // exists.
    if (teardown) teardown();
    app_ = nullptr;
    // A code given to fail() takes precedence over the plain 1 for a failed shot or report.
    if (exitCode_ != 0) return exitCode_;
    return failed_ ? 1 : 0;
}
