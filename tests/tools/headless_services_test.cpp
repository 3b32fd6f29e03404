/*
 * Runs the headless game as a separate process and judges it by what it leaves behind: the report
 * r.json, the files in its store folder, a screenshot and the requests a loopback server received.
 * Each test makes a temporary folder and fills its "stores" subfolder before the driver starts,
 * because the arguments name that folder relative to it. The store folder is also what links one
 * run to the next, which the news test uses by starting the driver twice on it.
 */
#include "managers/ManagerFlurry.h"
#include "support/HeadlessRun.h"
#include "support/LoopbackHttpServer.h"
#include "support/PngBytes.h"
#include "support/ServiceLogs.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using testsupport::runDriver;
using testsupport::TempDir;

// A store folder as a returning player leaves it: privacy accepted, energy saved.
fs::path przygotujStore(const fs::path& dir, double energia = 60) {
    const fs::path stores = dir / "stores";
    // The folder must exist first, since an ofstream creates a file but not its parent
    // directories. Both streams below are temporaries, closed at the end of their statements, so
    // the files are complete before a driver starts.
    fs::create_directories(stores);
    std::ofstream(stores / "privacypolicy.json") << R"({"privacypolicyYES": true, "notchYES": false})";
    // The saved time is the same number of milliseconds from which the analytics test computes its
    // expected DZIEN.
    std::ofstream(stores / "lifes.json") << nlohmann::json{{"life", energia}, {"lifeCzasZapisu", 1700000000000.0}};
    return stores;
}

// The colour of a pixel of a PNG file, 0xRRGGBB; 0 when it cannot be read.
std::uint32_t piksel(const fs::path& png, int x, int y) {
    // A 0 also stands for a black pixel, so compare only against colours other than black. The
    // point must lie inside the picture, as x and y are not checked.
    SDL_Surface* s = IMG_Load(png.string().c_str());
    if (!s) return 0;
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any platform, which the
    // indexing below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return 0;
    // Rows are stepped by pitch, which counts bytes and may be larger than 4 times the width.
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    const std::uint32_t rgb = (p[0] << 16) | (p[1] << 8) | p[2];
    SDL_FreeSurface(rgba);
    return rgb;
}

}  // namespace

// The game in the driver against a loopback news server: the feed, then the
// pictures one by one, the window on screen; the next run shows nothing.
TEST(HeadlessNews, TheWindowShowsItsPicturesOnceAndNeverAgain) {
    ::setenv("no_proxy", "127.0.0.1", 1);
    testsupport::LoopbackHttpServer server;
    const std::string feed = "/gizmaro/news/xml/news.xml";
    server.route(feed, "200 OK", R"(<?xml version="1.0"?><niusy>
      <news id="7" dataStart="01.01.2020" dataEnd="31.12.2099">
        <img plik="promo_a" href="https://example.org/a"/><img plik="promo_b"/></news>
      <news id="8" dataEnd="01.01.2099"><img plik="promo_c"/></news></niusy>)");
    // The feed's "promo_a" is requested as promo_a_10.png, so the routes carry that suffix.
    server.route("/gizmaro/news/pliki/promo_a_10.png", "200 OK",
                 testsupport::pngBytes(323, 160, {0xFFC36B, 0xFF8A1F, 0xD4540B}));
    server.route("/gizmaro/news/pliki/promo_b_10.png", "200 OK", testsupport::pngBytes(300, 120, {0x8FF5EE, 0x1FC4C0}));
    server.route("/gizmaro/news/pliki/promo_c_10.png", "200 OK", testsupport::pngBytes(323, 140, {0xB8F06A}));
    const TempDir temp("news");
    przygotujStore(temp.path);
    const std::string args = "--store-dir stores --news-server " + server.base() +
                             " --frame-ms 8 --frames 300 --shot 295 news.png --report r.json";

    const testsupport::DriverRun r = runDriver(temp.path, args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json raport = testsupport::readJson(temp.path / "r.json");
    // The whole object is compared, so an additional key fails too. The bytes are width times
    // height times 4: (51680 + 36000 + 45220) * 4 = 531600.
    EXPECT_EQ(raport["news"], (nlohmann::json{{"window", true},
                                             {"visible", true},
                                             {"pictures", 3},
                                             {"bytes", (323 * 160 + 300 * 120 + 323 * 140) * 4}}));
    EXPECT_EQ(raport["stores"]["niusy"]["newsyID"], nlohmann::json({7, 8}));
    // Order and number both count: the feed, then each picture once in feed order.
    EXPECT_EQ(server.paths(), (std::vector<std::string>{feed, "/gizmaro/news/pliki/promo_a_10.png",
                                                        "/gizmaro/news/pliki/promo_b_10.png",
                                                        "/gizmaro/news/pliki/promo_c_10.png"}));
    // The window is centred: its first picture fills the area's top-left at (236, 122).
    EXPECT_EQ(piksel(temp.path / "news.png", 300, 140), 0xFFC36Bu);

    // The stores are deliberately not prepared again, so the ids 7 and 8 saved by the first run
    // are still there. This run overwrites r.json, which is why the first report was parsed before
    // it.
    const testsupport::DriverRun again = runDriver(temp.path, args);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    const nlohmann::json drugi = testsupport::readJson(temp.path / "r.json");
    EXPECT_EQ(drugi["news"], (nlohmann::json{{"window", false}}));
    EXPECT_EQ(drugi["stores"]["niusy"], raport["stores"]["niusy"]);
    // The server keeps counting across both runs: 4 requests from the first and 1 from the second.
    EXPECT_EQ(server.paths().size(), 5u) << "only the feed again";
}

// A scripted win: both services log the start, the board's load, the
// attempt's start and the win, each with its fields.
TEST(HeadlessAnalytics, AScriptedWinLogsStartLoadAttemptAndWin) {
    const TempDir temp("analytics");
    const fs::path stores = przygotujStore(temp.path);
    const testsupport::DriverRun r = runDriver(
        temp.path, "--store-dir stores --play 0 1 --force 1 Sprezyna 280 400 0 --start 400 --until-won 2400 "
                   "--report r.json");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json raport = testsupport::readJson(temp.path / "r.json");
    // Must hold before going on, as the expected win entry below takes its stars from this report.
    ASSERT_EQ(raport["won"], true);
    // The log lines are compared as text, so the order of the keys and the lack of spaces matter.
    const std::string plansza = R"({"_set":0,"level":1})";
    const std::string wygrana =
        R"({"_set":0,"level":1,"prob":0,"stars":)" + std::to_string(raport["stars"].get<int>()) + "}";
    const std::vector<std::string> gry = {"LOADED_LEVEL " + plansza, "START_LEVEL " + plansza,
                                          "LEVEL_ACHIEVED " + wygrana};
    std::vector<std::string> analityka = {"START_GAME {\"DZIEN\":\"" +
                                          ManagerFlurry::nazwaDnia(1'700'000'000'000LL) + "\"}"};
    // Both logs share the three board entries and differ only in the entry that opens them.
    analityka.insert(analityka.end(), gry.begin(), gry.end());
    std::vector<std::string> spolecznosc = {"fb_mobile_activate_app"};
    spolecznosc.insert(spolecznosc.end(), gry.begin(), gry.end());
    EXPECT_EQ(testsupport::logged(stores / "analytics.jsonl", "event", true), analityka);
    EXPECT_EQ(testsupport::logged(stores / "analytics.jsonl", "session"), std::vector<std::string>{"start"});
    EXPECT_EQ(testsupport::logged(stores / "social.jsonl", "event", true), spolecznosc);
}

// The battery's plus button appears once the stand-in's advert has loaded
// and, tapped, refills the energy when the advert runs to its end; without
// adverts it never appears.
TEST(HeadlessAdverts, TheBatteryPlusPaysOnCompletion) {
    for (const char* reklamy : {"fill", "none"}) {
        SCOPED_TRACE(reklamy);
        const TempDir temp(std::string("adverts-") + reklamy);
        // Starting at 10 leaves a wide gap to the 80 expected after a completed advert.
        const fs::path stores = przygotujStore(temp.path, 10);
        const testsupport::DriverRun r =
            runDriver(temp.path, std::string("--store-dir stores --adverts ") + reklamy +
                                     " --play 0 1 --frames 700 --tap 300 278 26 --report r.json");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const nlohmann::json raport = testsupport::readJson(temp.path / "r.json");
        const bool fill = std::string(reklamy) == "fill";
        // Both runs send the same tap, so without adverts it must leave the energy at 10.
        EXPECT_NEAR(raport["energy"].get<double>(), fill ? 80 : 10, 0.1);
        // The second "fetched" is the next advert loaded after the first was hidden, which is why
        // one is ready again at the end.
        EXPECT_EQ(testsupport::logged(stores / "adverts.jsonl"),
                  fill ? (std::vector<std::string>{"fetched", "completed", "hidden", "fetched"})
                       : std::vector<std::string>{});
        EXPECT_EQ(raport["adverts"]["rewarded_ready"], fill);
    }
}
