// Long headless runs stay flat: frames end with their GL work finished, and
// thousands of attempts with resets on the heaviest shipped board neither
// grow the process nor raise a worker error. GIZMARO_SOAK_ATTEMPTS sets the
// number of attempts (200 unless set; `make soak` asks for 10,000).
#include "managers/ManagerPlansz.h"
#include "support/HeadlessRun.h"
#include "support/TestData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace fs = std::filesystem;

using testsupport::runDriver;
using testsupport::TempDir;

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;  // the sanitizers' own pools make sizes meaningless
#else
constexpr bool kSanitized = false;
#endif

// The shipped board with the most elements, as (set, 1-based board).
std::pair<unsigned, unsigned> najciezszaPlansza() {
    std::ifstream in(fs::path(GIZMARO_TEST_DATA).parent_path().parent_path() / "content" / "catalogue.xml");
    const std::string xml{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(ManagerPlansz::wczytajKatalog(xml));
    std::pair<unsigned, unsigned> best{0, 1};
    std::size_t most = 0;
    for (unsigned set = 0; set < ManagerPlansz::ileSetow(); ++set)
        for (unsigned nr = 1; nr <= ManagerPlansz::ilePlansz(set); ++nr)
            if (ManagerPlansz::dane(set, nr)->przeszkody.size() > most) {
                most = ManagerPlansz::dane(set, nr)->przeszkody.size();
                best = {set, nr};
            }
    return best;
}

// A store folder with energy saved and the board open.
void zapiszStan(const fs::path& dir, std::pair<unsigned, unsigned> plansza) {
    fs::create_directories(dir);
    std::ofstream(dir / "lifes.json") << R"({"life": 80, "lifeCzasZapisu": 1700000000000})";
    const nlohmann::json wpis = {
        {"nrSetu", plansza.first}, {"nrPlanszy", plansza.second - 1}, {"dostepna", true}, {"score", 0}};
    std::ofstream(dir / "planszeDane.json") << nlohmann::json{{"planszeDane", {wpis}}}.dump();
}

TEST(HeadlessSoak, FourThousandEightHundredFramesStayWithinTenPercent) {
    if (kSanitized) GTEST_SKIP() << "sizes are not measured under the sanitizers";
    const TempDir temp("long");
    const auto [set, nr] = najciezszaPlansza();
    zapiszStan(temp.path / "stores", {set, nr});
    const std::string args = "--size 960x540 --store-dir stores --play " + std::to_string(set) + " " +
                             std::to_string(nr) + " --frames 4800 --rss-at 300 --report r.json";
    const auto r = runDriver(temp.path, args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json report = testsupport::readJson(temp.path / "r.json");
    ASSERT_TRUE(report.is_object());
    const long at300 = report["rss_kb_at"], end = report["rss_kb"];
    std::printf("4800 headless frames at 960x540: %ld kB after 300 frames, %ld kB at the end\n", at300, end);
    EXPECT_LE(end, at300 + at300 / 10);
}

TEST(HeadlessSoak, AttemptsWithResetsOnTheHeaviestBoardStayFlat) {
    const char* ustawione = std::getenv("GIZMARO_SOAK_ATTEMPTS");
    const long proby = ustawione ? std::atol(ustawione) : kSanitized ? 20 : 200;
    const TempDir temp("soak");
    const auto [set, nr] = najciezszaPlansza();
    zapiszStan(temp.path / "stores", {set, nr});
    // Outcomes only: a small window. Each attempt runs a second, then the pause button stops it.
    const std::string args = "--size 200x120 --store-dir stores --play " + std::to_string(set) + " " +
                             std::to_string(nr) + " --attempts " + std::to_string(proby) + " 60 --report r.json";
    const auto r = runDriver(temp.path, args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json report = testsupport::readJson(temp.path / "r.json");
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["attempts_done"], proby);
    EXPECT_EQ(report["worker_errors"], 0);
    const long start = report["peak_rss_kb_start"], end = report["peak_rss_kb"];
    std::printf("soak: %ld attempts on set %u board %u, peak RSS %ld kB after 10 attempts, %ld kB at the end, "
                "%d worker errors\n",
                report["attempts_done"].get<long>(), set, nr, start, end, report["worker_errors"].get<int>());
    if (!kSanitized) {
        EXPECT_LE(end, start + start / 10);
    }
}

}  // namespace
