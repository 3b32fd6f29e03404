/*
 * Holds the full list of element kinds and forces in one table and checks three things against it
 * or against each other: the contents of the view and physics registries, the objects those
 * registries build, and the README index in each package folder. Names are written in two
 * separator forms, so they are brought to dots before sets are compared. The build test needs a
 * live worker session, since some kinds attach to its space, while the index test reads the source
 * tree from disk. A new kind therefore needs a row here, an entry in both registries and a line in
 * its package's index.
 */
#include "workerSystem/RodzajeTestowe.h"

#include "elementy/Przeszkoda_Fizyka.h"
#include "elementy/Przeszkoda_Widok.h"
#include "elementy/RejestrFizyki.h"
#include "elementy/RejestrWidokow.h"
#include "elementy/Rodzaje.h"
#include "platform/physics/Shape.h"
#include "platform/physics/Space.h"
#include "support/RodzajeTabele.h"
#include "workerSystem/ScenaFizyki.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::physics::BodyType;

// Every element kind a board record can name, and the chimney's smoke: the
// kind text of each half, the body, and whether the level scale reaches the
// shapes.
struct Wiersz {
    const char* klasa;
    // Separate from the physics text because the halves may differ: the view of Pilka has an empty
    // text while its body says "dynamiczna", and Chmura_podZaczep_1 and Chmura_2 differ too.
    const char* typWidoku;
    const char* typFizyki;
    BodyType cialo;
    // Does not follow from a static body: the three kinematic kinds are scaled as well, while no
    // dynamic one is.
    bool skalowany;
};

constexpr BodyType DYN = BodyType::Dynamic, KIN = BodyType::Kinematic, STAT = BodyType::Static;
// Joins the package prefix to the name as adjacent string literals, so n must be a literal itself.
// Both macros are undefined right after the table.
#define D(n) "com.zembrikon.elementy.dynamiczne::" n
#define S(n) "com.zembrikon.elementy.statyczne::" n
const Wiersz RODZAJE[] = {
    {D("Pilka"), "", "dynamiczna", DYN, false},
    {D("Box"), "dynamiczna", "dynamiczna", DYN, false},
    {D("Box_maly"), "dynamiczna", "dynamiczna", DYN, false},
    {D("Box_maly_fragile"), "dynamiczna", "dynamiczna", DYN, false},
    {D("Box_stalowy"), "dynamiczna", "dynamiczna", DYN, false},
    {D("Box_stalowy_maly"), "dynamiczna", "dynamiczna", DYN, false},
    {D("Paleta"), "dynamiczna", "dynamiczna", DYN, false},
    {D("Tnt"), "dynamiczna", "dynamiczna", DYN, false},
    {D("Bomb"), "dynamiczna", "dynamiczna", DYN, false},
    {D("Balon_zielony_powiazany"), "przeszkoda-dynamiczna", "przeszkoda-dynamiczna", DYN, false},
    {D("Balon_zolty_powiazany"), "przeszkoda-dynamiczna", "przeszkoda-dynamiczna", DYN, false},
    {D("Balon_fioletowy_powiazany"), "przeszkoda-dynamiczna", "przeszkoda-dynamiczna", DYN, false},
    {D("Balon_niebieski"), "przeszkoda-dynamiczna", "przeszkoda-dynamiczna", DYN, false},
    {D("Balon_bomb"), "przeszkoda-dynamiczna", "przeszkoda-dynamiczna", DYN, false},
    {D("Balon_misiek"), "przeszkoda-dynamiczna", "przeszkoda-dynamiczna", DYN, false},
    {D("Balon_misiek_chelm"), "przeszkoda-dynamiczna", "przeszkoda-dynamiczna", DYN, false},
    {D("Balon_zielony_lecacy"), "przeszkoda-dynamiczna", "przeszkoda-dynamiczna", DYN, false},
    {D("Spadochron"), "przeszkoda-dynamiczna", "przeszkoda-dynamiczna", DYN, false},
    {D("Spadochron_TNT"), "przeszkoda-dynamiczna", "przeszkoda-dynamiczna", DYN, false},
    {D("Belka_stalowa"), "przeszkoda-dynamiczna", "przeszkoda-dynamiczna", DYN, false},
    {D("Belka_stalowa_krotka"), "przeszkoda-dynamiczna", "przeszkoda-dynamiczna", DYN, false},
    {D("Hak"), "przeszkoda-dynamiczna", "przeszkoda-dynamiczna", DYN, false},
    {D("Zaczep_start_L"), "przeszkoda-dynamiczna", "przeszkoda-dynamiczna", DYN, false},
    {D("Zaczep_start_P"), "przeszkoda-dynamiczna", "przeszkoda-dynamiczna", DYN, false},
    {D("Chmura_podZaczep_1"), "dynamiczna", "przeszkoda-dynamiczna", DYN, false},
    {D("ChmuraKomin"), "przeszkoda-dynamiczna", "przeszkoda-dynamiczna", KIN, true},
    {S("Chmura_2"), "dynamiczna", "przeszkoda-dynamiczna", KIN, true},
    {S("Komin"), "statyk", "statyk", KIN, true},
    {S("Chmura_1"), "statyk", "statyk", STAT, true},
    {S("Chmura_4"), "statyk", "statyk", STAT, true},
    {S("Chmura_5"), "statyk", "statyk", STAT, true},
    {S("Chmura_6"), "statyk", "statyk", STAT, true},
    {S("Chmura_7"), "statyk", "statyk", STAT, true},
    {S("Chmura_8"), "statyk", "statyk", STAT, true},
    {S("Chmura_9"), "statyk", "statyk", STAT, true},
    {S("Chmura_10"), "statyk", "statyk", STAT, true},
    {S("Chmura_11"), "statyk", "statyk", STAT, true},
    {S("Chmura_12"), "statyk", "statyk", STAT, true},
    {S("Chmura_13"), "statyk", "statyk", STAT, true},
    {S("Rura_dlugi"), "statyk", "statyk", STAT, true},
    {S("Rura_katDlugi"), "statyk", "statyk", STAT, true},
    {S("Rura_katDlugi_2"), "statyk", "statyk", STAT, true},
    {S("Rura_katKrotki"), "statyk", "statyk", STAT, true},
    {S("Rura_katKrotki_L"), "statyk", "statyk", STAT, true},
    {S("Rura_katKrotki_P"), "statyk", "statyk", STAT, true},
    {S("Zaczep_zolty"), "statyk", "statyk", STAT, true},
    {S("Zaczep_czerwony"), "statyk", "statyk", STAT, true},
    {S("Zaczep_czerwony_maly"), "statyk", "statyk", STAT, true},
    {S("Drabina_1"), "statyk", "statyk", STAT, true},
    {S("Slonce"), "statyk", "statyk", STAT, true},
};
#undef D
#undef S

// Written with dots, unlike the "::" of the kinds above.
const char* const SILY[] = {"com.zembrikon.elementy.sily.Sprezyna", "com.zembrikon.elementy.sily.Magnes",
                            "com.zembrikon.elementy.sily.Pochylnia", "com.zembrikon.elementy.sily.Wiatrak",
                            "com.zembrikon.elementy.sily.Spowalniacz"};

// A registry's names of the game's packages, without their suffix.
template <class Rejestr>
std::set<std::string> nazwy(const Rejestr& rejestr, std::string_view sufiks) {
    // The set drops the registry's order, so only the names themselves are compared.
    const std::vector<std::string> n = testsupport::rodzajeGry(rejestr, sufiks);
    return {n.begin(), n.end()};
}

// A template so that it takes both the vector of strings and the plain array SILY. The int in
// RejestrKlas<int> has no bearing on the result; it is there because the static function belongs
// to a class template. A name listed twice collapses into one entry.
template <class Lista>
std::set<std::string> kropkami(const Lista& klasy) {
    std::set<std::string> out;
    for (const auto& k : klasy) out.insert(RejestrKlas<int>::normalizuj(k));
    return out;
}

}  // namespace

// The main side and the worker hold the same element kinds and forces, and
// exactly those a record, the chimney or the shop can name.
TEST(ListaRodzajow, BothRegistriesHoldExactlyTheKindsAndTheFiveForces) {
    std::vector<std::string> klasy;
    for (const Wiersz& r : RODZAJE) klasy.push_back(r.klasa);
    const std::set<std::string> przeszkody = kropkami(klasy);
    const std::set<std::string> sily = kropkami(SILY);
    // Set equality works both ways: a kind missing from a registry fails, and so does one
    // registered without a row in the table.
    EXPECT_EQ(nazwy(RejestrWidokow::instance().przeszkody, RejestrWidokow::SUFIKS), przeszkody);
    EXPECT_EQ(nazwy(RejestrFizyki::instance().przeszkody, RejestrFizyki::SUFIKS), przeszkody);
    EXPECT_EQ(nazwy(RejestrWidokow::instance().sily, RejestrWidokow::SUFIKS), sily);
    EXPECT_EQ(nazwy(RejestrFizyki::instance().sily, RejestrFizyki::SUFIKS), sily);
}

// Each kind made by both registries: the kind text of each half, the body
// type, and the level scale on the shapes of scenery only (the physics half
// at scale 2 against scale 1).
TEST(ListaRodzajow, EveryKindBuildsWithItsKindTextsAndBody) {
    SesjaWorkera s;
    // Builds a minimal board of one ball, so that the session has a scene and a space to build the
    // kinds in.
    s.zbuduj({rodzaje::rekord(0, rodzaje::PILKA, 10, 10)});
    platform::physics::Space& space = s.scena().space();  // the hinges pin themselves to its anchor
    const RejestrFizyki::FabrykaPrzeszkody* fabryka = nullptr;
    for (const Wiersz& r : RODZAJE) {
        SCOPED_TRACE(r.klasa);
        fabryka = &RejestrFizyki::instance().przeszkody.znajdz(std::string(r.klasa) + "_Fizyka");
        // The two physics objects differ in id and in scale, 1 and 2, so their areas can be
        // compared below. They are destroyed at the end of each turn, while the session whose
        // space they use is still alive.
        auto fizyka = (*fabryka)(space, &s.worker(), 4, 300, 200, 0, 1, 0, -1);
        auto dwa = (*fabryka)(space, &s.worker(), 5, 300, 200, 0, 2, 0, -1);
        auto widok = RejestrWidokow::instance().utworzPrzeszkode(r.klasa, 4, 300, 200, 0, 1, 0, -1);
        EXPECT_EQ(widok->typ, r.typWidoku);
        EXPECT_EQ(fizyka->typ, r.typFizyki);
        EXPECT_EQ(fizyka->body.type(), r.cialo);
        // Stops the test before the next line can divide by a zero area.
        ASSERT_GT(testsupport::poleKsztaltow(*fizyka), 0);
        // Area grows with the square of the scale, so doubling it gives 2 * 2 = 4 for a scaled
        // kind and 1 for one that ignores the scale.
        EXPECT_NEAR(testsupport::poleKsztaltow(*dwa) / testsupport::poleKsztaltow(*fizyka), r.skalowany ? 4.0 : 1.0, 1e-9);
    }
    // Checked once after the loop, so an error sent by either physics object of any row shows up
    // here.
    EXPECT_EQ(s.kody(), std::vector<int>{}) << "no kind reports an error as it is built";
}

// Each package folder opens with an index of its kinds and their family
// files: it names exactly the kinds of that package, each with the file the
// list makes it from, and the file is there.
TEST(ListaRodzajow, EachPackageIndexNamesItsKindsAndTheirFamilyFiles) {
    namespace fs = std::filesystem;
    const fs::path elementy = fs::path(GIZMARO_TEST_DIR) / ".." / "src" / "elementy";
    std::map<std::string, std::string> zListy;  // kind text -> family file
    for (const auto& r : Rodzaje::przeszkody()) zListy[r.klasa] = r.rodzina;
    for (const auto& r : Rodzaje::sily()) zListy[r.klasa] = r.rodzina;

    std::map<std::string, std::string> zIndeksow;
    // Matches an index line such as "- `A`, `B` -> `../x.cpp`": the first group is the text with
    // the kinds, the second the path of their family file. Headings and prose do not match and are
    // skipped.
    const std::regex wiersz(R"(^- (.*) -> `([^`]+)`$)");
    // Picks each name in backticks out of the first group, so the words or commas between them do
    // not matter.
    const std::regex rodzaj(R"(`([A-Za-z0-9_]+)`)");
    // The prefixes keep the separator that Rodzaje uses in each package, "::" for elements and "."
    // for forces, because the keys are compared as plain text.
    const std::pair<const char*, const char*> pakiety[] = {{"dynamiczne", "com.zembrikon.elementy.dynamiczne::"},
                                                           {"statyczne", "com.zembrikon.elementy.statyczne::"},
                                                           {"sily", "com.zembrikon.elementy.sily."}};
    for (const auto& [folder, prefiks] : pakiety) {
        std::ifstream in(elementy / folder / "README.md");
        ASSERT_TRUE(in) << folder;
        std::string linia;
        while (std::getline(in, linia)) {
            std::smatch m;
            if (!std::regex_match(linia, m, wiersz)) continue;
            // The index gives paths relative to its own folder. Normalising turns "sily/../x.cpp"
            // into "x.cpp", the form relative to elementy that the list must hold for the texts to
            // match.
            const std::string plik = (fs::path(folder) / m[2].str()).lexically_normal().string();
            EXPECT_TRUE(fs::exists(elementy / plik)) << plik;
            // Kept in a named string because the regex iterators point into it; iterating over a
            // temporary would leave them dangling.
            const std::string rodzaje = m[1].str();
            for (auto it = std::sregex_iterator(rodzaje.begin(), rodzaje.end(), rodzaj); it != std::sregex_iterator();
                 ++it) {
                // If a kind is named twice, the later line wins, so a wrong file on an earlier
                // line would be covered by a right one after it.
                zIndeksow[prefiks + (*it)[1].str()] = plik;
            }
        }
    }
    // Comparing whole maps catches a kind missing from an index, one that only an index knows, and
    // one listed under another file.
    EXPECT_EQ(zIndeksow, zListy);
}
