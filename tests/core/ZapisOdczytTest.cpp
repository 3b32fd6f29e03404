/*
 * Takes player progress through the planszeDane store and back, and checks that damaged progress
 * is skipped yet kept. A test changes results in ManagerPlansz, hands the list from daneDoZapisu
 * to zapiszPostep, then calls startGame, which loads the catalogue afresh and lays the stored list
 * over it. What survived is read from the manager, from the store or from the files on disk. The
 * manager is shared static state, so a result seen after startGame must have come from the store
 * or the catalogue.
 */
#include "core/ZapisOdczyt.h"
#include "managers/ManagerPlansz.h"
#include "platform/store/Store.h"
#include "support/ManualClockInstalled.h"
#include "support/TempStoreDir.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

class ZapisOdczytTest : public testsupport::TempStoreDir {
protected:
    void SetUp() override {
        TempStoreDir::SetUp();
        startGame();
    }
    // What start-up does: a fresh catalogue, then the saved progress on it.
    void startGame() {
        restart();
        // The catalogue has to be loaded first: the saved entries are applied to its boards, and
        // an entry for a board it lacks is skipped.
        ASSERT_TRUE(ManagerPlansz::wczytajKatalog(testsupport::testData("catalogue.xml")));
        ZapisOdczyt::instance().odczytaj();
    }
    json saved() { return platform::Store::open("planszeDane").get("planszeDane"); }

    // A member, so it is in place before SetUp runs. No test here advances it, which is why the
    // save time can be compared exactly.
    testsupport::ManualClockInstalled clock;
};

TEST_F(ZapisOdczytTest, AWinSavesEveryBoardAndSurvivesARestart) {
    ManagerPlansz::ustawWynik(0, 0, 6100, 3);
    ManagerPlansz::odblokujKolejna(0, 0);
    ZapisOdczyt::instance().zapiszPostep(ManagerPlansz::daneDoZapisu());

    ASSERT_EQ(saved().size(), 5u) << "one entry per board of every set";
    EXPECT_EQ(saved()[0], (json{{"nrSetu", 0}, {"nrPlanszy", 0}, {"dostepna", true}, {"score", 6100}, {"scoreGwiazdki", 3}}));
    EXPECT_FALSE(saved()[2].contains("scoreGwiazdki")) << "never won: no stars, not 0";
    EXPECT_EQ(platform::Store::open("planszeDane").get("kiedyZapisano"), 1'767'225'600'000.0);

    startGame();
    // Boards are numbered in two ways: wynikPlanszy, ustawWynik and the saved entries count from
    // 0, dane and czyDostepna from 1. The win on board 0 is therefore read back as dane(0, 1), and
    // the board it opened, entry 1, as czyDostepna(0, 2).
    EXPECT_EQ(ManagerPlansz::wynikPlanszy(0, 0), 6100);
    EXPECT_EQ(ManagerPlansz::dane(0, 1)->scoreGwiazdki, 3u);
    EXPECT_TRUE(ManagerPlansz::czyDostepna(0, 2)) << "opened by the win, closed in the catalogue";
    EXPECT_FALSE(ManagerPlansz::dane(0, 2)->scoreGwiazdki.has_value());
    EXPECT_FALSE(ManagerPlansz::dane(1, 1)->scoreGwiazdki.has_value());
    EXPECT_EQ(ZapisOdczyt::instance().kiedyZapisanoLokalnie, 1'767'225'600'000.0);
    // The full round trip: each stored entry must parse, and the reloaded manager must give the
    // same list in the same order.
    EXPECT_EQ(ManagerPlansz::daneDoZapisu(), [] {
        std::vector<WpisPostepu> w;
        for (const json& v : platform::Store::open("planszeDane").get("planszeDane")) w.push_back(*ZapisOdczyt::zJson(v));
        return w;
    }());
}

TEST_F(ZapisOdczytTest, SavedProgressCanCloseABoardAgain) {
    std::vector<WpisPostepu> zapis = ManagerPlansz::daneDoZapisu();
    // Entry 0 is the board that czyDostepna calls (0, 1); the saved flag wins over the
    // catalogue's.
    zapis[0].dostepna = false;
    ZapisOdczyt::instance().zapiszPostep(zapis);
    startGame();
    EXPECT_FALSE(ManagerPlansz::czyDostepna(0, 1));
}

TEST_F(ZapisOdczytTest, StarsAreCountedFromTheStore) {
    EXPECT_EQ(ZapisOdczyt::instance().ileGwiazdek(), 0) << "nothing saved yet";
    ManagerPlansz::ustawWynik(0, 0, 6100, 3);
    ManagerPlansz::ustawWynik(1, 1, 100, 2);
    ZapisOdczyt::instance().zapiszPostep(ManagerPlansz::daneDoZapisu());
    ManagerPlansz::ustawWynik(1, 0, 100, 3);  // in memory only: not counted
    // 3 + 2 from the saved boards; the unsaved win would make it 8.
    EXPECT_EQ(ZapisOdczyt::instance().ileGwiazdek(), 5);
}

TEST_F(ZapisOdczytTest, UnreadableEntriesAndUnknownBoardsAreSkipped) {
    // Three entries are unreadable: a text for dostepna, a negative set and a bare string. Set 9
    // is well formed but not in the catalogue, so it is counted apart. The two good ones carry 1 +
    // 2 stars.
    json lista = json::array({
        {{"nrSetu", 0}, {"nrPlanszy", 2}, {"dostepna", true}, {"score", 10}, {"scoreGwiazdki", 1}},
        {{"nrSetu", 0}, {"nrPlanszy", 1}, {"dostepna", "yes"}, {"score", 10}},
        {{"nrSetu", -1}, {"nrPlanszy", 0}, {"dostepna", true}, {"score", 10}},
        "garbage",
        {{"nrSetu", 9}, {"nrPlanszy", 0}, {"dostepna", true}, {"score", 10}},
        {{"nrSetu", 1}, {"nrPlanszy", 1}, {"dostepna", true}, {"score", 20}, {"scoreGwiazdki", 2}},
    });
    platform::Store::open("planszeDane").set("planszeDane", lista);
    ASSERT_TRUE(platform::Store::open("planszeDane").flush());
    testing::internal::CaptureStderr();
    startGame();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("3 unreadable"), std::string::npos) << said;
    EXPECT_NE(said.find("1 entries"), std::string::npos) << said;
    EXPECT_TRUE(ManagerPlansz::czyDostepna(0, 3));
    EXPECT_FALSE(ManagerPlansz::czyDostepna(0, 2));
    EXPECT_EQ(ManagerPlansz::wynikPlanszy(1, 1), 20);
    EXPECT_EQ(ZapisOdczyt::instance().ileGwiazdek(), 3);
}

// The save after a win replaces the list: the file as it was, with the entries
// that could not be read, is kept first; the readable ones live on in the save.
TEST_F(ZapisOdczytTest, WhatCouldNotBeReadIsKeptBeforeTheNextSave) {
    // One bad entry beside a good one, an object in place of the list, and a string that only
    // looks like a list.
    const json cases[] = {
        json::array({{{"nrSetu", 1}, {"nrPlanszy", 1}, {"dostepna", true}, {"score", 20}, {"scoreGwiazdki", 2}},
                     {{"nrSetu", 0}, {"nrPlanszy", 1}, {"dostepna", true}, {"score", "900"}}}),
        json::object({{"0", {{"nrSetu", 1}, {"nrPlanszy", 1}, {"dostepna", true}, {"score", 20}}}}),
        "[]",
    };
    for (const json& lista : cases) {
        SCOPED_TRACE(lista.dump());
        // Each case needs its own empty store directory, or the copy kept for the case before
        // would be counted too.
        TearDown();
        SetUp();
        writeFile("planszeDane.json", json{{"planszeDane", lista}, {"kiedyZapisano", 5}}.dump());
        const std::string before = readFile("planszeDane.json");
        testing::internal::CaptureStderr();
        startGame();
        // The capture spans start-up alone, so the copy is reported when the list is read, before
        // any save.
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("kept as"), std::string::npos) << said;
        ManagerPlansz::ustawWynik(0, 0, 2500, 2);
        ZapisOdczyt::instance().zapiszPostep(ManagerPlansz::daneDoZapisu());
        EXPECT_EQ(corruptCopies("planszeDane"), std::vector<std::string>{before});
        // Only the first case is a real array, so only there can the good entry be recovered; the
        // others fall back to 0.
        EXPECT_EQ(ManagerPlansz::wynikPlanszy(1, 1), lista.is_array() ? 20 : 0);
        // Read again after the save: a readable store makes no further copy.
        startGame();
        ZapisOdczyt::instance().zapiszPostep(ManagerPlansz::daneDoZapisu());
        EXPECT_EQ(corruptCopies("planszeDane").size(), 1u);
        EXPECT_EQ(ManagerPlansz::wynikPlanszy(0, 0), 2500);
    }
}

}  // namespace
