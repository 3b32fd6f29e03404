/*
 * Passes the board catalogue from the tool's enciphering to the game's deciphering and loading,
 * and checks that both ends agree on text and key. Catalogue::encipher turns XML into hex, which
 * goes either straight to TextCipher or into ManagerPlansz, whose loaded sets are static state
 * that outlasts a call. The remaining tests decipher the app data found in the build folder and
 * pin down how XML mistakes are located.
 */
#include "BuildSettings.h"
#include "assetgen/AssetError.h"
#include "assetgen/Catalogue.h"
#include "assetgen/XmlCheck.h"
#include "managers/ManagerPlansz.h"
#include "platform/crypto/CipherError.h"
#include "platform/crypto/TextCipher.h"

#include <gtest/gtest.h>

using assetgen::AssetError;
using assetgen::Catalogue;
using assetgen::XmlCheck;

namespace {

const std::filesystem::path fixture = std::filesystem::path(GIZMARO_TEST_DATA) / "assetgen" / "content" / "catalogue.xml";

}  // namespace

TEST(Catalogue, ToolEnciphersWhatTheGameDeciphers) {
    const std::string plain = XmlCheck::readFile(fixture);
    const std::string hex = Catalogue::encipher(plain, fixture.string(), "DuvenPalk");
    EXPECT_EQ(hex.find("applicationData"), std::string::npos);
    EXPECT_EQ(platform::TextCipher("DuvenPalk").decipher(hex), plain);
    // The two keys differ only in the case of the last letter. A wrong key has to raise an error,
    // not return garbled text.
    EXPECT_THROW(platform::TextCipher("DuvenPalK").decipher(hex), platform::CipherError);
}

TEST(Catalogue, GameLoadsWhatTheToolEnciphersAndRejectsAnotherKey) {
    const std::string plain = XmlCheck::readFile(fixture);
    const std::string extras = XmlCheck::readFile(fixture.parent_path() / "planszeDodatki.xml");
    const std::string hex = Catalogue::encipher(plain, fixture.string(), build_settings::catalogueKey);
    ASSERT_TRUE(ManagerPlansz::wczytajDane(hex, extras));
    ASSERT_EQ(ManagerPlansz::ileSetow(), 1u);
    const DanePlanszy* board = ManagerPlansz::dane(0, 1);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->grafiki.size(), 1u);
    EXPECT_EQ(board->grafiki[0].nazwa, "chmurka_\u017Ar\u00F3d\u0142o");  // UTF-8 survives the cipher

    const std::string otherKey = Catalogue::encipher(plain, fixture.string(), "SomeOtherKey");
    EXPECT_FALSE(ManagerPlansz::wczytajDane(otherKey, extras));
    // The load above left one set in place, so a count of 0 shows that a failed load also clears
    // what was there before.
    EXPECT_EQ(ManagerPlansz::ileSetow(), 0u);  // nothing half-read
    // Damaged text is answered with false, as a wrong key is, and not with an exception.
    EXPECT_FALSE(ManagerPlansz::wczytajDane(hex.substr(1), extras));
}

TEST(Catalogue, BuiltAppDataDeciphersUnderTheBuildSetting) {
    const std::filesystem::path built = std::filesystem::path(GIZMARO_BUILD_DIR) / "assets" / "xmls" / "appData.txt";
    ASSERT_TRUE(std::filesystem::exists(built)) << built;
    const std::string plain = platform::TextCipher(build_settings::catalogueKey).decipher(XmlCheck::readFile(built));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(plain.c_str()));
    EXPECT_TRUE(doc.document_element().child("set"));
}

TEST(Catalogue, ParseErrorGivesLineAndColumn) {
    const std::string broken = "<applicationData>\n  <set nrSetu=\"0\">\n    <plansza a=\"1\" b=2/>\n";
    try {
        Catalogue::encipher(broken, "content/catalogue.xml", "DuvenPalk");
        FAIL();
    } catch (const AssetError& e) {
        // rfind from position 0 that returns 0 means "starts with". The unquoted b=2 is on the
        // third line; the prefix stops before the column, which is left open.
        EXPECT_EQ(std::string(e.what()).rfind("content/catalogue.xml:3:", 0), 0u) << e.what();
    }
    EXPECT_THROW(Catalogue::encipher("<applicationData/>", "c.xml", "DuvenPalk"), AssetError);  // no set
    EXPECT_THROW(Catalogue::encipher(XmlCheck::readFile(fixture), "c.xml", ""), AssetError);
}

TEST(XmlCheck, LineAndColumnOfAnOffset) {
    const std::string text = "ab\ncd\n\nef";
    EXPECT_EQ(XmlCheck::lineAndColumn(text, 0), std::make_pair(1, 1));
    EXPECT_EQ(XmlCheck::lineAndColumn(text, 2), std::make_pair(1, 3));
    EXPECT_EQ(XmlCheck::lineAndColumn(text, 3), std::make_pair(2, 1));
    EXPECT_EQ(XmlCheck::lineAndColumn(text, 8), std::make_pair(4, 2));
}
