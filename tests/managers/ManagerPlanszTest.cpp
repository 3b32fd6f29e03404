/*
 * Loads a small board catalogue with its extras and checks what ends up in the manager's records,
 * how progress changes them, and how progress is exported and read back. The manager is static, so
 * its records outlive a test, and each load replaces them. Mind the two ways of counting boards:
 * dane and czyDostepna take the player's number from 1, while wynikPlanszy, ustawWynik,
 * odblokujKolejna, czyJestKolejna and the saved entries count from 0. The load tests at the end
 * bypass the fixture, since they need catalogues that fail.
 */
#include "BuildSettings.h"
#include "managers/ManagerPlansz.h"
#include "platform/crypto/TextCipher.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

namespace {

class ManagerPlanszTest : public ::testing::Test {
protected:
    // A fresh load before each test discards the scores and opened boards of the one before;
    // ProgressOperations, for one, counts on exactly one finished board at the start. The
    // catalogue comes first because the extras are merged into its boards.
    void SetUp() override {
        ASSERT_TRUE(ManagerPlansz::wczytajKatalog(testsupport::testData("catalogue.xml")));
        // Merging reports extras for boards that are not in the catalogue on stderr; the text is
        // kept for the test that checks it.
        testing::internal::CaptureStderr();
        ASSERT_TRUE(ManagerPlansz::scalDodatki(testsupport::testData("planszeDodatki.xml")));
        extrasLog = testing::internal::GetCapturedStderr();
    }
    // nr1 counts from 1. The reference leads to the manager's own record, so a board read after
    // ustawWynik shows the new score.
    static DanePlanszy& board(unsigned set, unsigned nr1) {
        DanePlanszy* d = ManagerPlansz::dane(set, nr1);
        EXPECT_NE(d, nullptr);
        return *d;
    }
    std::string extrasLog;
};

TEST_F(ManagerPlanszTest, NumbersAndFlagsFollowTheFieldRules) {
    constexpr double pi = std::numbers::pi;
    struct Case {
        const char* field;
        // A function rather than a value, so that fields of different types fit one table: each is
        // read inside the loop and turned into a double, with true as 1 and false as 0.
        std::function<double()> actual;
        double expected;
    };
    // Units differ by element: rotations of p and g become radians, that of dolek stays in
    // degrees. Flags count as true only when spelled exactly "true", so "True" is false, yet an
    // extra action is on merely by being present, even when named "false". Absent numbers read 0,
    // but an absent link is an empty optional; -99 stands for that here, because 0 could pass for
    // a real id.
    const Case cases[] = {
        {"p posRot: degrees to radians", [] { return board(0, 1).przeszkody[0].posRot; }, pi / 2},
        {"p negative rotation", [] { return board(0, 1).przeszkody[1].posRot; }, -pi / 4},
        {"g rotation in radians", [] { return board(0, 1).grafiki[0].rotation; }, pi},
        {"dolek rotation stays in degrees", [] { return board(0, 1).dolek.rotation; }, 90},
        {"dolek scale", [] { return board(0, 1).dolek.skala; }, 1.25},
        {"p posX", [] { return board(0, 1).przeszkody[0].posX; }, 120.5},
        {"p posY negative", [] { return board(0, 1).przeszkody[0].posY; }, -40},
        {"p warstwa", [] { return board(0, 1).przeszkody[0].warstwa; }, 3},
        {"absent s reads 0", [] { return board(0, 1).przeszkody[2].skala; }, 0},
        {"absent r reads 0", [] { return board(0, 1).przeszkody[2].posRot; }, 0},
        {"absent wynikMax reads 0", [] { return board(0, 3).wynikMax; }, 0},
        {"absent score reads 0", [] { return board(0, 3).score; }, 0},
        {"score", [] { return board(0, 2).score; }, 4200},
        {"szer", [] { return board(0, 1).szer; }, 1200},
        {"wys", [] { return board(0, 2).wys; }, 720},
        {"first pilka only", [] { return board(0, 1).pilka.x; }, 120.5},
        {"coin budget", [] { return board(0, 1).silyDoWykorzystaniaIle; }, 6},
        {"absent coin budget", [] { return board(0, 2).silyDoWykorzystaniaIle; }, 0},
        {"pick-up x", [] { return board(0, 1).przeszkodyIkonki[1].x; }, 700.25},
        {"extra action named \"false\" is still on", [] { return board(0, 1).przeszkody[1].dodatkowaAkcja; }, 1},
        {"extra action X", [] { return board(0, 1).przeszkody[1].dodatkowaWartoscX; }, 12.5},
        {"extra action Y", [] { return board(0, 1).przeszkody[1].dodatkowaWartoscY; }, -3},
        {"no extra action", [] { return board(0, 1).przeszkody[0].dodatkowaAkcja; }, 0},
        {"linked element", [] { return board(0, 1).przeszkody[1].idObiektPowiazany.value_or(-99); }, 2},
        {"no link is no value", [] { return board(0, 1).przeszkody[0].idObiektPowiazany.value_or(-99); }, -99},
        {"dostepna \"true\"", [] { return board(0, 1).dostepna; }, 1},
        {"dostepna \"True\" is false", [] { return board(0, 2).dostepna; }, 0},
        {"newForce", [] { return board(0, 1).newForce; }, 1},
        {"newElement \"false\"", [] { return board(0, 1).newElement; }, 0},
        {"set dostepny \"True\" is false", [] { return ManagerPlansz::dostepny(1); }, 0},
        {"set dostepny", [] { return ManagerPlansz::dostepny(0); }, 1},
        {"nrPlanszy is 0-based", [] { return board(1, 2).nrPlanszy; }, 1},
        {"nrSetu", [] { return board(1, 2).nrSetu; }, 1},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.actual(), c.expected) << c.field;
}

// The loaded class names are full ones, with a package that depends on the kind of thing:
// przeszkody alone hold both a dynamiczne and a statyczne class. Code that looks a class up by
// name has to match the whole string.
TEST_F(ManagerPlanszTest, ClassNamesCarryTheirPrefixes) {
    const DanePlanszy& b = board(0, 1);
    EXPECT_EQ(b.przeszkody[0].klasa, "com.zembrikon.elementy.dynamiczne::Pilka");
    EXPECT_EQ(b.przeszkody[2].klasa, "com.zembrikon.elementy.statyczne::Kotwica");
    EXPECT_EQ(b.grafiki[0].klasa, "com.zembrikon.elementy.grafiki::PrzeciagalnyImage");
    EXPECT_EQ(b.grafiki[0].nazwa, "chmurka_tlo");
    EXPECT_EQ(b.grafiki[0].layer, "tlo");
    EXPECT_EQ(b.przeszkodyIkonki[0].klasa, "com.zembrikon.elementy.grafiki::Serce");
    EXPECT_EQ(b.przeszkodyIkonki[0].grafika, "serce_ikonka");
    EXPECT_EQ(b.dolek.klasa, "com.zembrikon.elementy.statyczne::Dolek");
    ASSERT_EQ(b.silyDoWykorzystania.size(), 2u);
    // A dot, not "::", before a force's name.
    EXPECT_EQ(b.silyDoWykorzystania[0].klasa, "com.zembrikon.elementy.sily.Magnes");
    EXPECT_EQ(b.silyDoWykorzystania[1].klasa, "com.zembrikon.elementy.sily.Sprezyna");
    EXPECT_EQ(ManagerPlansz::bitmapaSetu(1), "set_karta_1");
}

// dodatki is an optional: a board the extras file does not name has no value at all, rather than
// an empty list. Hence has_value is asserted before the list is opened.
TEST_F(ManagerPlanszTest, ExtrasGoToTheBoardsTheyNameOnly) {
    ASSERT_TRUE(board(0, 1).dodatki.has_value());
    ASSERT_EQ(board(0, 1).dodatki->size(), 2u);
    EXPECT_EQ((*board(0, 1).dodatki)[0].klasa, "com.zembrikon.elementy.grafiki::Balon_start");
    EXPECT_EQ((*board(0, 1).dodatki)[1].klasa, "com.zembrikon.elementy.manual::Manual");
    ASSERT_TRUE(board(0, 3).dodatki.has_value());
    EXPECT_EQ((*board(0, 3).dodatki)[0].klasa, "com.zembrikon.elementy.manual::Manual_SzerokiePlansze");
    EXPECT_FALSE(board(0, 2).dodatki.has_value());
    EXPECT_FALSE(board(1, 1).dodatki.has_value());
    // Board 12 of set 0 (0-based 11 in the extras file) is not in this
    // catalogue: reported by the number the player sees, not indexed.
    EXPECT_NE(extrasLog.find("set 0 board 12 is not in the catalogue"), std::string::npos) << extrasLog;
}

// Each kind of query has its own answer for a board or set that does not exist: a null pointer,
// false, 0 or an empty string. For dane, 0 is already outside, as it counts from 1; for
// wynikPlanszy, 3 is the first index past the three boards of set 0.
TEST_F(ManagerPlanszTest, QueriesOutsideTheCatalogueGiveNothing) {
    EXPECT_EQ(ManagerPlansz::dane(0, 0), nullptr);
    EXPECT_EQ(ManagerPlansz::dane(0, 4), nullptr);
    EXPECT_EQ(ManagerPlansz::dane(7, 1), nullptr);
    EXPECT_EQ(ManagerPlansz::daneSetu(2), nullptr);
    EXPECT_FALSE(ManagerPlansz::czyDostepna(0, 0));
    EXPECT_FALSE(ManagerPlansz::czyDostepna(0, 99));
    EXPECT_EQ(ManagerPlansz::ilePlansz(9), 0u);
    EXPECT_EQ(ManagerPlansz::wynikPlanszy(0, 3), 0.0);
    EXPECT_EQ(ManagerPlansz::bitmapaSetu(9), "");
    // Changes outside the catalogue must do nothing. The index 0xFFFFFFFF is the largest 32-bit
    // value: one more wraps round to 0, which a bounds check made after the addition would take
    // for the first board.
    ManagerPlansz::ustawWynik(5, 0, 100, 3);
    ManagerPlansz::odblokujKolejna(0, 0xFFFFFFFFu);
    EXPECT_EQ(ManagerPlansz::dane(0, 1), &board(0, 1)) << "the record itself, not a copy";
}

TEST_F(ManagerPlanszTest, ProgressOperations) {
    EXPECT_EQ(ManagerPlansz::ileSetow(), 2u);
    EXPECT_EQ(ManagerPlansz::ilePlansz(0), 3u);
    // Index 1 is the second of three boards, so one follows; index 2 is the last.
    EXPECT_TRUE(ManagerPlansz::czyJestKolejna(0, 1));
    EXPECT_FALSE(ManagerPlansz::czyJestKolejna(0, 2));
    // Only board 2 comes with a score, the 4200 from the catalogue. The results stored for board 1
    // below raise the count to 2, and only once however often that board is played.
    EXPECT_EQ(ManagerPlansz::ileUkonczonych(0), 1u);

    // Points and stars change together, and only for strictly more points: 5000 with 2 stars is
    // stored, 5000 with 3 and 4000 with 1 are ignored, 7000 with 3 replaces both.
    ManagerPlansz::ustawWynik(0, 0, 5000, 2);
    ManagerPlansz::ustawWynik(0, 0, 5000, 3);  // equal points keep the stored stars
    EXPECT_EQ(ManagerPlansz::wynikPlanszy(0, 0), 5000);
    EXPECT_EQ(board(0, 1).scoreGwiazdki, 2u);
    ManagerPlansz::ustawWynik(0, 0, 4000, 1);  // lower changes nothing
    EXPECT_EQ(board(0, 1).scoreGwiazdki, 2u);
    ManagerPlansz::ustawWynik(0, 0, 7000, 3);
    EXPECT_EQ(ManagerPlansz::wynikPlanszy(0, 0), 7000);
    EXPECT_EQ(board(0, 1).scoreGwiazdki, 3u);
    EXPECT_EQ(ManagerPlansz::ileUkonczonych(0), 2u);

    // Index 1 is board 2, so this opens board 3, which czyDostepna calls 3.
    ManagerPlansz::odblokujKolejna(0, 1);
    EXPECT_TRUE(ManagerPlansz::czyDostepna(0, 3));
    ManagerPlansz::odblokujKolejna(0, 2);  // the last board opens nothing, not the next set
    EXPECT_FALSE(ManagerPlansz::czyDostepna(1, 2));
}

TEST_F(ManagerPlanszTest, ExportAndImportOfProgress) {
    // Board 1 of set 1 gets a result, so that the export holds one entry with stars.
    ManagerPlansz::ustawWynik(1, 0, 4100, 2);
    std::vector<WpisPostepu> zapis = ManagerPlansz::daneDoZapisu();
    // One entry for each board, set by set: three from set 0, then two from set 1, which makes
    // zapis[3] the first board of set 1. A score that came with the catalogue has no stars, which
    // is kept apart from 0 stars.
    ASSERT_EQ(zapis.size(), 5u);
    EXPECT_EQ(zapis[0], (WpisPostepu{0, 0, true, 0, std::nullopt}));
    EXPECT_EQ(zapis[1], (WpisPostepu{0, 1, false, 4200, std::nullopt}));
    EXPECT_EQ(zapis[3], (WpisPostepu{1, 0, true, 4100, 2u}));

    zapis[0].dostepna = false;  // a saved entry may close a board again
    zapis[2] = {0, 2, true, 300, 1u};
    zapis.push_back({0, 3, true, 1, 1u});  // boards this catalogue lacks are skipped
    zapis.push_back({4, 0, true, 1, 1u});
    // Loading again wipes the progress made above, so what is read afterwards can only come from
    // the import.
    ASSERT_TRUE(ManagerPlansz::wczytajKatalog(testsupport::testData("catalogue.xml")));
    testing::internal::CaptureStderr();
    ManagerPlansz::wczytajZapis(zapis);
    // Both unknown boards are counted in the report, and the five valid entries are still taken.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("2 entries"), std::string::npos);
    EXPECT_FALSE(ManagerPlansz::czyDostepna(0, 1));
    EXPECT_TRUE(ManagerPlansz::czyDostepna(0, 3));
    EXPECT_EQ(ManagerPlansz::wynikPlanszy(0, 2), 300);
    EXPECT_EQ(board(1, 1).scoreGwiazdki, 2u);
    EXPECT_FALSE(board(0, 2).scoreGwiazdki.has_value());
    // Drops the two entries for unknown boards; the rest must come back from an export unchanged,
    // including the missing stars of board 2.
    zapis.resize(5);
    EXPECT_EQ(ManagerPlansz::daneDoZapisu(), zapis);
}

TEST(ManagerPlanszLoad, ABrokenCatalogueLeavesNoHalfCatalogue) {
    // A good catalogue goes in first, so a failed load that kept the old boards would show up as
    // two sets instead of none.
    ASSERT_TRUE(ManagerPlansz::wczytajKatalog(testsupport::testData("catalogue.xml")));
    const std::string cut = testsupport::testData("catalogue.xml").substr(0, 900);
    // Three ways to fail: XML that breaks off, well-formed XML without any set, and no text at
    // all.
    for (const std::string& text : {cut, std::string("<applicationData/>"), std::string()}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(ManagerPlansz::wczytajKatalog(text));
        EXPECT_NE(testing::internal::GetCapturedStderr().find("catalogue"), std::string::npos);
        EXPECT_EQ(ManagerPlansz::ileSetow(), 0u);
    }
}

TEST(ManagerPlanszLoad, AnUnreadableNumberReadsZeroAndIsReported) {
    testing::internal::CaptureStderr();
    // Three readings of a number. "4,5" is unreadable, so the height becomes 0; "+640" reads as
    // 640; "1e12" is out of range for an id, so its element is left out while the board stays.
    ASSERT_TRUE(ManagerPlansz::wczytajKatalog(
        "<a><set><plansza wys=\"4,5\" szer=\"+640\"><p k=\"x\" id=\"1e12\"/></plansza></set></a>"));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ManagerPlansz::dane(0, 1)->wys, 0);
    EXPECT_EQ(ManagerPlansz::dane(0, 1)->szer, 640);
    // An id no 16-bit record can carry: the element is left out.
    EXPECT_TRUE(ManagerPlansz::dane(0, 1)->przeszkody.empty());
    // The report names the place with the player's board number and quotes the attribute, so the
    // faulty entry can be found in the file.
    EXPECT_NE(said.find("set 0 board 1: <plansza wys=\"4,5\">"), std::string::npos) << said;
    EXPECT_NE(said.find("out of range"), std::string::npos) << said;
}

}  // namespace

namespace {

TEST(ManagerPlanszLoad, TheEncipheredCatalogueIsDecipheredAndMerged) {
    const std::string xml = testsupport::testData("catalogue.xml");
    // The test enciphers the plain catalogue itself with the key of the build, so it follows a
    // change of that key.
    const std::string hex = platform::TextCipher(build_settings::catalogueKey).encipher(xml);
    testing::internal::CaptureStderr();
    // The line end after the last digit must not count as part of the data.
    ASSERT_TRUE(ManagerPlansz::wczytajDane(hex + "\n", testsupport::testData("planszeDodatki.xml")));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(ManagerPlansz::ileSetow(), 2u);
    EXPECT_TRUE(ManagerPlansz::dane(0, 1)->dodatki.has_value());

    std::string damaged = hex;
    // Picks a digit that differs from the one there, so the text is sure to change while it stays
    // valid hex of the same length.
    damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == '0' ? '1' : '0';
    // One digit changed, one digit missing, plain XML instead of hex, characters that are not hex,
    // and nothing at all. Each must be refused outright, and the first also has to clear the two
    // sets loaded above.
    const std::string cases[] = {damaged, hex.substr(0, hex.size() - 1), xml, "zz" + hex, ""};
    for (const std::string& text : cases) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(ManagerPlansz::wczytajDane(text, testsupport::testData("planszeDodatki.xml")));
        EXPECT_NE(testing::internal::GetCapturedStderr().find("catalogue"), std::string::npos);
        EXPECT_EQ(ManagerPlansz::ileSetow(), 0u) << "never half a catalogue";
    }
}

}  // namespace
