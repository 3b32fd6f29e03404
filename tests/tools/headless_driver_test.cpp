/*
 * Runs the gizmaro-headless program as a separate process in a temporary folder and judges it from
 * outside, by exit code, error text, screenshot and JSON report. Most tests go through runDriver,
 * which waits for the run to end; store files that the run should find are written beforehand. The
 * last test forks the program itself, because it needs the process id to send a signal in mid-run.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "support/HeadlessRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

using testsupport::DriverRun;
using testsupport::runDriver;
using testsupport::TempDir;

TEST(HeadlessDriver, BadCommandLinesExitWithUsage) {
    const TempDir temp("bad");
    const fs::path& dir = temp.path;
    // Besides malformed values, the rows hold requests that can never come true: a shot at frame
    // 20 or a tap at frame 11 of a run of 10. Frames count from 1, so a tap at frame 0 is refused
    // as well.
    const char* const rows[] = {
        "--bogus",
        "stray",
        "--frames",
        "--frames 0",
        "--frames ten",
        "--size 0x480",
        "--size 800",
        "--size 800x480x2",
        "--dpi -3",
        "--tap 1 x 20",
        "--tap 0 10 10",
        "--drag 1 0 0 10",
        "--key 1 home",
        "--frames 10 --shot 20 late.png",
        "--frames 10 --tap 11 1 1",
    };
    for (const char* args : rows) {
        const DriverRun r = runDriver(dir, args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_NE(r.err.find("usage: gizmaro-headless"), std::string::npos) << args;
    }
    // The command line has to be refused as a whole, before a frame is drawn or a file written.
    EXPECT_FALSE(fs::exists(dir / "late.png"));
}

TEST(HeadlessDriver, ShotAndReport) {
    const TempDir temp("good");
    const fs::path& dir = temp.path;
    const DriverRun r = runDriver(dir, "--frames 60 --shot 30 s.png --report r.json");
    ASSERT_EQ(r.exitCode, 0) << r.err;

    SDL_Surface* shot = IMG_Load((dir / "s.png").string().c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 800);
    EXPECT_EQ(shot->h, 480);
    // Converting to a fixed 32-bit format makes each pixel one Uint32, whatever format the PNG was
    // loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    const auto* px = static_cast<const Uint32*>(rgba->pixels);
    // Every fourth pixel in both directions is compared with the top left one, 200 * 120 = 24000
    // samples for 800 by 480. The pitch is in bytes and a pixel takes 4, hence the division by 4.
    int differing = 0;
    for (int y = 0; y < rgba->h; y += 4)
        for (int x = 0; x < rgba->w; x += 4)
            if (px[y * (rgba->pitch / 4) + x] != px[0]) ++differing;
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    EXPECT_GT(differing, 100);  // not one flat colour

    std::ifstream in(dir / "r.json");
    const nlohmann::json report = nlohmann::json::parse(in);
    EXPECT_EQ(report.at("frames"), 60);
    EXPECT_TRUE(report.at("missing_assets").is_array());
    EXPECT_TRUE(report.at("frame_ms_median").is_number());
    EXPECT_TRUE(report.at("frame_ms_p99").is_number());
    // Frame times depend on the machine, so only their order is checked and no limit in
    // milliseconds.
    EXPECT_GE(report.at("frame_ms_p99").get<double>(), report.at("frame_ms_median").get<double>());
}

TEST(HeadlessDriver, TapReachesTheSceneAtItsFrame) {
    // A returning player: Play is enabled at once. Play opens the set choice,
    // whose back button returns to the welcome screen.
    const TempDir temp("tap");
    const fs::path stores = temp.path / "stores";
    fs::create_directories(stores);
    std::ofstream(stores / "privacypolicy.json") << R"({"privacypolicyYES": true, "notchYES": false})";
    // Each call is a new run of 600 frames with the same stores, and its report replaces the one
    // before. The taps come at frames 560 and 590, so the last one still has 10 frames to take
    // effect before the screen is reported.
    auto screenAfter = [&](const std::string& taps) {
        const DriverRun r = runDriver(temp.path, "--store-dir stores --frames 600 " + taps + " --report r.json");
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::ifstream in(temp.path / "r.json");
        return nlohmann::json::parse(in).at("screen");
    };
    // The run without taps shows that 0 is where the game stands by itself, so the 5 below is due
    // to the tap.
    EXPECT_EQ(screenAfter(""), 0);
    EXPECT_EQ(screenAfter("--tap 560 200 390"), 5);
    EXPECT_EQ(screenAfter("--tap 560 200 390 --tap 590 35 35"), 0);
}

TEST(HeadlessDriver, PlayABoardPressStartAndRunUntilWon) {
    const TempDir temp("play");
    const fs::path& dir = temp.path;
    // Sets count from 0 but boards from 1, so "0 0" is refused while "1 1" further down is played.
    // In the last row Start would come at frame 20, after the limit of 10.
    for (const char* args : {"--play 0 0", "--play x 1", "--play -1 1", "--start 0", "--until-won 0",
                             "--until-won 10 --start 20"}) {
        const DriverRun r = runDriver(dir, args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_NE(r.err.find("usage: gizmaro-headless"), std::string::npos) << args;
    }

    // A board the player cannot open yet is not played.
    const DriverRun closed = runDriver(dir, "--play 0 5 --frames 200");
    // The exit code is the same as for a bad command line, so the message has to tell the two
    // apart.
    EXPECT_EQ(closed.exitCode, 2);
    EXPECT_NE(closed.err.find("not open"), std::string::npos) << closed.err;

    // The first open board without the first board's tutorial, which holds Start back.
    const DriverRun r = runDriver(dir, "--play 1 1 --start 120 --until-won 400 --report r.json");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::ifstream in(dir / "r.json");
    const nlohmann::json report = nlohmann::json::parse(in);
    EXPECT_EQ(report.at("screen"), 1);
    EXPECT_EQ(report.at("attempts"), 1);
    EXPECT_EQ(report.at("worker_errors"), 0);
    const bool won = report.at("won").get<bool>();
    // The test does not assume that the board is won within 400 frames. It checks that the report
    // agrees with itself: a win means fewer than 400 frames and numbers for score and stars, and
    // no win means neither of the two is a number.
    EXPECT_EQ(won, report.at("frames").get<long>() < 400) << "a won board ends the run at once";
    EXPECT_EQ(report.at("score").is_number(), won);
    EXPECT_EQ(report.at("stars").is_number(), won);
}

// A store file that does not parse still leaves a report that does.
TEST(HeadlessDriver, TheReportParsesWhateverTheStoresHold) {
    const TempDir temp("badstore");
    const fs::path& dir = temp.path;
    fs::create_directories(dir / "stores");
    // The text breaks off inside "true", as a half-written file would.
    std::ofstream(dir / "stores" / "troublesWindow.json") << "{\"pokazane\": tr";
    const DriverRun r = runDriver(dir, "--store-dir stores --frames 5 --report r.json");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json report = testsupport::readJson(dir / "r.json");
    ASSERT_TRUE(report.is_object());
    // The unreadable store is replaced by a marker, so its broken text never gets into the report.
    EXPECT_EQ(report["stores"]["troublesWindow"], (nlohmann::json{{"unreadable", true}}));
}

// SIGTERM ends a headless run at once, as it ends any program: SDL would turn
// it into a quit event, heard only once the frame in hand is over, which on a
// board whose frames take seconds is minutes later.
TEST(HeadlessDriver, TerminatingARunEndsIt) {
    const TempDir temp("term");
    fs::create_directories(temp.path / "stores");
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The child leaves through _exit, so it does not run the exit handlers or destructors it
        // inherited from the test process, such as the one of temp. 127 is the shell's usual code
        // for a command that could not be run.
        if (chdir(temp.path.c_str()) != 0) _exit(127);
        std::freopen("/dev/null", "w", stderr);
        const std::string driver = std::string(GIZMARO_BUILD_DIR) + "/gizmaro-headless";
        // A million frames keep the run from ending by itself before the signal comes.
        execl(driver.c_str(), driver.c_str(), "--size", "160x96", "--store-dir", "stores", "--frames", "1000000",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    // The game holds its store folder's lock once it runs, SDL set up before.
    for (int i = 0; i < 400 && !fs::exists(temp.path / "stores" / ".lock"); ++i) usleep(50000);
    // The loop above waits at most 400 * 50 ms = 20 s for the lock, so a driver that never starts
    // fails here and does not hang the test.
    ASSERT_TRUE(fs::exists(temp.path / "stores" / ".lock"));
    usleep(200000);
    kill(pid, SIGTERM);
    int status = 0;
    pid_t done = 0;
    for (int i = 0; i < 400 && done == 0; ++i) {
        // WNOHANG makes waitpid return 0 while the child still runs, so the wait can be given up
        // after about 20 s.
        done = waitpid(pid, &status, WNOHANG);
        if (done == 0) usleep(50000);
    }
    if (done == 0) {
        // SIGKILL cannot be caught, so the blocking waitpid after it returns and no child is left
        // behind when the test fails.
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        FAIL() << "the run went on after SIGTERM";
    }
    // The process must have died from the signal itself. A run that caught SIGTERM and exited in
    // an orderly way would not pass.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
}
