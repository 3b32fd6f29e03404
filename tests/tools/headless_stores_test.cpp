// Store files a player's disk may hold instead of the game's own, each met by
// the real game headless on a first start: nested 100,000 deep, a FIFO, a
// link to a device, a 2 MiB file. Each run starts, plays and wins set 0
// board 1 with its recorded solution, sets the odd file aside (as it is: a
// FIFO stays a FIFO) and, for progress, energy and coins, shows the notice
// once, naming the kept file. The news and the troubles hint are not read on
// such a run: their files stay as they were.
#include "search/SolutionFile.h"
#include "support/HeadlessRun.h"
#include "support/TestData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum class Rodzaj { Gleboki, Fifo, Urzadzenie, Duzy };

struct DziwnyZapis {
    const char* nazwa;  // the test's name
    const char* store;
    Rodzaj rodzaj;
    bool komunikat;  // the player is told
    bool czytany = true;  // the run reads the store
};

void PrintTo(const DziwnyZapis& z, std::ostream* os) { *os << z.nazwa; }

const DziwnyZapis kPrzypadki[] = {
    {"DeepProgress", "planszeDane", Rodzaj::Gleboki, true},
    {"DeepEnergy", "lifes", Rodzaj::Gleboki, true},
    {"DeepCoins", "dodatkoweMonety", Rodzaj::Gleboki, true},
    {"DeepPrivacy", "privacypolicy", Rodzaj::Gleboki, false},
    {"DeepNews", "niusy", Rodzaj::Gleboki, false, false},
    {"DeepTroublesHint", "troublesWindow", Rodzaj::Gleboki, false, false},
    {"FifoProgress", "planszeDane", Rodzaj::Fifo, true},
    {"FifoEnergy", "lifes", Rodzaj::Fifo, true},
    {"FifoCoins", "dodatkoweMonety", Rodzaj::Fifo, true},
    {"DeviceProgress", "planszeDane", Rodzaj::Urzadzenie, true},
    {"DeviceEnergy", "lifes", Rodzaj::Urzadzenie, true},
    {"DeviceCoins", "dodatkoweMonety", Rodzaj::Urzadzenie, true},
    {"TwoMebibyteProgress", "planszeDane", Rodzaj::Duzy, true},
    {"TwoMebibyteEnergy", "lifes", Rodzaj::Duzy, true},
    {"TwoMebibyteCoins", "dodatkoweMonety", Rodzaj::Duzy, true},
};

void zrob(const DziwnyZapis& z, const fs::path& plik) {
    switch (z.rodzaj) {
        case Rodzaj::Gleboki:
            // A 200 KB file; a reader that copies or writes it recursively overflows the stack.
            std::ofstream(plik) << "{\"x\": " << std::string(100000, '[') << std::string(100000, ']') << "}";
            break;
        case Rodzaj::Fifo:
            ASSERT_EQ(::mkfifo(plik.c_str(), 0644), 0);
            break;
        case Rodzaj::Urzadzenie:
            fs::create_symlink("/dev/zero", plik);
            break;
        case Rodzaj::Duzy:
            std::ofstream(plik) << "{\"x\": \"" << std::string(2 << 20, 'x') << "\"}";
            break;
    }
}

class DziwnyPlikZapisu : public testing::TestWithParam<DziwnyZapis> {};

TEST_P(DziwnyPlikZapisu, TheGameWinsTheFirstBoardAndKeepsTheFileAside) {
    const DziwnyZapis& z = GetParam();
    const fs::path rozwiazania = fs::path(GIZMARO_TEST_DATA).parent_path().parent_path() / "content" / "solutions";
    const std::optional<SolutionFile> s = SolutionFile::read(rozwiazania / "set0_board01.json");
    ASSERT_TRUE(s);
    const testsupport::TempDir temp(std::string("stores-") + z.nazwa);
    fs::create_directories(temp.path / "stores");
    zrob(z, temp.path / "stores" / (std::string(z.store) + ".json"));
    std::string args = "--size 160x96 --store-dir stores --report r.json";
    for (const std::string& a : s->headlessArgs()) args += " " + a;
    const testsupport::DriverRun run = testsupport::runDriver(temp.path, args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json r = testsupport::readJson(temp.path / "r.json");
    ASSERT_TRUE(r.is_object()) << run.err;
    EXPECT_EQ(r["won"], true);
    EXPECT_EQ(r["worker_errors"], 0);

    std::vector<fs::path> odlozone;
    for (const auto& e : fs::directory_iterator(temp.path / "stores"))
        if (e.path().extension() == ".corrupt") odlozone.push_back(e.path());
    if (!z.czytany) {
        EXPECT_TRUE(odlozone.empty());
        std::ifstream in(temp.path / "stores" / (std::string(z.store) + ".json"));
        const std::string teraz{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(teraz.size(), 200007u) << teraz.substr(0, 200);
        EXPECT_EQ(r["notices"], nlohmann::json::array());
        return;
    }
    ASSERT_EQ(odlozone.size(), 1u) << run.err;
    EXPECT_TRUE(odlozone[0].filename().string().starts_with(std::string(z.store) + "."));
    const fs::file_type jak = fs::symlink_status(odlozone[0]).type();
    EXPECT_EQ(jak, z.rodzaj == Rodzaj::Fifo         ? fs::file_type::fifo
                   : z.rodzaj == Rodzaj::Urzadzenie ? fs::file_type::symlink
                                                    : fs::file_type::regular);
    const nlohmann::json komunikaty = r["notices"];
    if (z.komunikat) {
        EXPECT_EQ(komunikaty, nlohmann::json::array({"Saved progress could not be read. Old file kept as\n" +
                                                     odlozone[0].filename().string()}));
    } else {
        EXPECT_EQ(komunikaty, nlohmann::json::array());
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, DziwnyPlikZapisu, testing::ValuesIn(kPrzypadki),
                         [](const testing::TestParamInfo<DziwnyZapis>& info) { return std::string(info.param.nazwa); });

}  // namespace
