// The board of 60 hooks on 100-link chains builds on both halves and runs
// headless through Start with no worker error (its size before Start and its
// STEPs are measured in `make bench`, never here).
#include "support/FolderAssetow.h"
#include "support/HeadlessRun.h"
#include "support/PlanszaHakow.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(HeadlessChains, SixtyHooksOnHundredLinkChainsBuildAndRun) {
    const testsupport::TempDir temp("chains");
    testsupport::folderAssetow(fs::path(GIZMARO_BUILD_DIR) / "assets", temp.path / "assets",
                               testsupport::katalogPlanszyHakow());
    fs::create_directories(temp.path / "stores");
    std::ofstream(temp.path / "stores" / "lifes.json") << R"({"life": 80, "lifeCzasZapisu": 1700000000000})";
    const auto r = testsupport::runDriver(temp.path, "--size 160x96 --assets assets --store-dir stores --play 0 " +
                                                         std::to_string(testsupport::kPlanszaHakow) +
                                                         " --start 150 --frames 170 --report r.json");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json report = testsupport::readJson(temp.path / "r.json");
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["screen"], 1) << "the board is played";
    EXPECT_EQ(report["attempts"], 1) << "and started";
    EXPECT_EQ(report["worker_errors"], 0);
    EXPECT_EQ(report["joints_broken"], 0) << "every chain holds its hook";
}
