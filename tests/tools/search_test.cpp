#include "assetgen/XmlCheck.h"
#include "elementy/manual/Manual.h"
#include "managers/ManagerPlansz.h"
#include "search/Search.h"
#include "search/SolutionFile.h"
#include "search/WorkerPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {
const fs::path kSolutions = fs::path(GIZMARO_TEST_DATA).parent_path().parent_path() / "content" / "solutions";

// The first recorded solution of a board without the first board's tutorial:
// there the search's games end with the same win, score and frame as a fresh
// replay but other final poses (README.md of tools/search).
std::optional<SolutionFile> bezSamouczka() {
    const fs::path xmls = fs::path(GIZMARO_BUILD_DIR) / "assets" / "xmls";
    if (!ManagerPlansz::wczytajDane(assetgen::XmlCheck::readFile(xmls / "appData.txt"),
                                    assetgen::XmlCheck::readFile(xmls / "planszeDodatki.xml")))
        return std::nullopt;
    for (const fs::path& p : SolutionFile::list(kSolutions)) {
        std::optional<SolutionFile> s = SolutionFile::read(p);
        const DanePlanszy* d = s ? ManagerPlansz::dane(s->set, s->board) : nullptr;
        if (!d) continue;
        const bool samouczek = d->dodatki && std::any_of(d->dodatki->begin(), d->dodatki->end(),
                                                         [](const DaneDodatku& e) { return e.klasa == Manual::KLASA; });
        if (!samouczek) return s;
    }
    return std::nullopt;
}
}  // namespace

// The search's games play a recorded solution to the very state the fresh
// replays recorded, also after an attempt that failed on the same board
// (each attempt starts from a board loaded afresh, nothing carried over), and
// its forgiveness counts the solution itself among the placements tried.
TEST(Search, AttemptsEndAsFreshReplaysDoAndCarryNothingOver) {
    const std::optional<SolutionFile> s = bezSamouczka();
    if (!s) GTEST_SKIP() << "no recorded solution of a board without the tutorial";
    const FinalStates stany = FinalStates::read(kSolutions);
    ASSERT_TRUE(stany.hashes.count(s->key())) << s->key();

    WorkerPool::Options o;
    o.set = s->set;
    o.board = s->board;
    o.workers = 1;  // one game plays all three, one after another
    o.assets = (fs::path(GIZMARO_BUILD_DIR) / "assets").string();
    WorkerPool pool(o);
    ASSERT_TRUE(pool.ok());
    EXPECT_EQ(pool.board()["set"], s->set);
    EXPECT_EQ(pool.board()["board"], s->board);

    Playtester::Attempt wygrana;
    wygrana.forces = s->forces;
    wygrana.maxFrames = s->maxFrames;
    Playtester::Attempt chybiona = wygrana;
    for (auto& f : chybiona.forces) f.rot = -1.2;  // thrown away from the goal
    chybiona.early = true;
    std::vector<Playtester::Attempt> proby{wygrana, chybiona, wygrana};
    for (std::size_t i = 0; i < proby.size(); ++i) proby[i].id = static_cast<long>(i);
    const std::vector<Playtester::Result> r = pool.play(proby);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_TRUE(r[0].placed && r[0].won);
    EXPECT_EQ(r[0].hash, stany.hashes.at(s->key()));
    EXPECT_TRUE(r[1].placed);
    EXPECT_FALSE(r[1].won);
    EXPECT_TRUE(r[2].won);
    EXPECT_EQ(r[2].hash, r[0].hash);
    EXPECT_EQ(r[2].frames, r[0].frames);

    Search::Options blisko;
    blisko.nearSteps = 1;  // 3 x 3 x 3 placements a force
    Search search(pool, blisko);
    const Search::Forgiveness f = search.forgiveness(s->forces);
    EXPECT_EQ(f.tried, s->forces.size() == 1 ? 27 : 125);
    EXPECT_GE(f.won, 1);
}

// Along a path every force is tried at rotations from -1.4 to 1.4 rad; the
// slowing field, which acts alike at every rotation, only at 0.
TEST(Search, RotationsTriedAlongThePath) {
    struct Przypadek {
        const char* klasa;
        double krok;
        std::vector<double> obroty;
    };
    const std::vector<Przypadek> przypadki = {
        {"Sprezyna", 0.7, {-1.4, -0.7, 0.0, 0.7, 1.4}},
        {"Wiatrak", 1.4, {-1.4, 0.0, 1.4}},
        {"Magnes", 0.2, {-1.4, -1.2, -1.0, -0.8, -0.6, -0.4, -0.2, 0.0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4}},
        {"Spowalniacz", 0.2, {0.0}},
    };
    for (const Przypadek& p : przypadki) {
        const std::vector<double> r = Search::rotations(p.klasa, p.krok);
        ASSERT_EQ(r.size(), p.obroty.size()) << p.klasa;
        for (std::size_t i = 0; i < r.size(); ++i) EXPECT_NEAR(r[i], p.obroty[i], 1e-9) << p.klasa << " " << i;
    }
}

// What the search relies on for the slowing field: a recorded solution with
// one ends alike with the field turned.
TEST(Search, SlowingFieldTurnedEndsAlike) {
    std::optional<SolutionFile> s;
    for (const fs::path& p : SolutionFile::list(kSolutions)) {
        s = SolutionFile::read(p);
        if (s && std::any_of(s->forces.begin(), s->forces.end(),
                             [](const SolutionFile::Force& f) { return f.klasa == "Spowalniacz"; }))
            break;
        s.reset();
    }
    if (!s) GTEST_SKIP() << "no recorded solution with a slowing field";

    WorkerPool::Options o;
    o.set = s->set;
    o.board = s->board;
    o.workers = 1;
    o.assets = (fs::path(GIZMARO_BUILD_DIR) / "assets").string();
    WorkerPool pool(o);
    ASSERT_TRUE(pool.ok());

    std::vector<Playtester::Attempt> proby;
    for (double obrot : {0.0, 1.2, -2.5}) {
        Playtester::Attempt a;
        a.id = static_cast<long>(proby.size());
        a.forces = s->forces;
        for (auto& f : a.forces)
            if (f.klasa == "Spowalniacz") f.rot = obrot;
        a.maxFrames = s->maxFrames;
        proby.push_back(a);
    }
    const std::vector<Playtester::Result> r = pool.play(proby);
    ASSERT_EQ(r.size(), proby.size());
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_TRUE(r[i].placed && r[i].won) << i;
        EXPECT_EQ(r[i].frames, r[0].frames) << i;
        EXPECT_EQ(r[i].score, r[0].score) << i;
    }
}
