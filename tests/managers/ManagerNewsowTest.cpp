/*
 * Follows a news feed from its text to the ids kept on disk: which news, pictures and links
 * survive parsing, which news are still current, which were shown before, and what a window that
 * showed only some of them leaves stored. The manager is one shared instance, so the fixture makes
 * it forget its state around each test, on top of a temporary store. A run goes in a fixed order:
 * zapomnij, parsujXML, wybierzNiusy, then zapiszPokazane and, if fewer were shown,
 * ograniczPokazane. restart() stands for a new process reading the same store.
 */
#include "managers/ManagerNewsow.h"
#include "platform/store/Store.h"
#include "support/TempStoreDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ManagerNewsowTest : public testsupport::TempStoreDir {
protected:
    // The temporary store is set up before the manager forgets, and TearDown goes the other way
    // round, so the manager is reset while that store is still in place.
    void SetUp() override {
        TempStoreDir::SetUp();
        newsy().zapomnij();
    }
    void TearDown() override {
        newsy().zapomnij();
        TempStoreDir::TearDown();
    }
    static ManagerNewsow& newsy() { return ManagerNewsow::instance(); }
};

// The name of the root element plays no part: news are read under <anything> here and under <a> in
// the DTD case.
std::string feed(const std::string& niusy) { return "<?xml version=\"1.0\"?>\n<anything>" + niusy + "</anything>"; }

// The end date lies far ahead, so in tests about ids and pictures no news drops out for its age.
// One picture is the default because a news without any is left out. The attributes passed in must
// not hold dataEnd again: a repeated attribute is not well-formed XML.
std::string nius(const std::string& atrybuty, const std::string& obrazki = "<img plik=\"p\"/>") {
    return "<news " + atrybuty + " dataEnd=\"31.12.2099\">" + obrazki + "</news>";
}

// What the feed keeps of a text: each news as "id: plik>href plik>href".
std::vector<std::string> przeczytane(const std::string& tekst) {
    std::vector<std::string> out;
    for (const Nius& n : ManagerNewsow::czytajFeed(tekst)) {
        std::string s = std::to_string(n.id) + ":";
        // A dropped link leaves the bare picture name, so "5: a b" tells a refused link from a
        // refused picture, which would not appear at all.
        for (const PlikNiusa& p : n.pliki) s += " " + p.plik + (p.href.empty() ? "" : ">" + p.href);
        out.push_back(s);
    }
    return out;
}

}  // namespace

// The feed is remote input: only what passes the checks is kept.
TEST_F(ManagerNewsowTest, TheFeedKeepsOnlyWellFormedNewsPicturesAndLinks) {
    std::string wiele;
    std::vector<std::string> dwadziescia;
    // Ids 0 to 24 go in and the first 20, ids 0 to 19, are expected back in feed order; likewise
    // p0 to p9 out of the 15 pictures below.
    for (int i = 0; i < 25; ++i) wiele += nius("id=\"" + std::to_string(i) + "\"");
    for (int i = 0; i < 20; ++i) dwadziescia.push_back(std::to_string(i) + ": p");
    std::string obrazki;
    for (int i = 0; i < 15; ++i) obrazki += "<img plik=\"p" + std::to_string(i) + "\"/>";
    // 20 characters of address and 2030 of path make 2050, too long for a link: picture e keeps
    // its name and loses the link.
    const std::string dlugi = "https://example.org/" + std::string(2030, 'a');
    struct Wiersz {
        const char* nazwa;
        std::string tekst;
        std::vector<std::string> oczekiwane;
    };
    // Each row is one whole feed and the exact list it must give. A missing id and an empty one
    // differ: the first reads as 0, the second leaves the news out, as does a 16-digit id, while
    // -4 is accepted. The limit for a picture name sits between the two long ones: 64 characters
    // pass, 65 do not. In the last row the spaces alone reach the cap, so the markup around them
    // takes the text past it.
    const Wiersz wiersze[] = {
        {"two pictures, one with a link (entities decoded)",
         feed(nius("id=\"7\"", "<img plik=\"promo_a\" href=\"https://example.org/a?x=1&amp;y=2\"/><img plik=\"B-2\"/>")),
         {"7: promo_a>https://example.org/a?x=1&y=2 B-2"}},
        {"no id is id 0", feed(nius("")), {"0: p"}},
        {"an id that is not a whole number leaves the news out",
         feed(nius("id=\"7a\"") + nius("id=\"1e3\"") + nius("id=\"\"") + nius("id=\"1234567890123456\"") +
              nius("id=\"-4\"")),
         {"-4: p"}},
        {"a news without pictures is left out", feed(nius("id=\"1\"", "") + nius("id=\"2\"")), {"2: p"}},
        {"picture names are plain words: the others make no request",
         feed(nius("id=\"3\"", "<img plik=\"../xml/news\"/><img plik=\"a?b\"/><img plik=\"%2e%2e\"/><img plik=\"x#y\"/>"
                               "<img plik=\"a b\"/><img plik=\"\"/><img/><img plik=\"" + std::string(65, 'n') +
                               "\"/><img plik=\"" + std::string(64, 'n') + "\"/>")),
         {"3: " + std::string(64, 'n')}},
        {"only the hostile names: the news is left out", feed(nius("id=\"4\"", "<img plik=\"/etc/passwd\"/>")), {}},
        {"links that are not plain web addresses are dropped",
         feed(nius("id=\"5\"", "<img plik=\"a\" href=\"javascript:alert(1)\"/><img plik=\"b\" href=\"file:///etc/passwd\"/>"
                               "<img plik=\"c\" href=\"/relative\"/><img plik=\"d\" href=\"https://ex.org/&#10;x\"/>"
                               "<img plik=\"e\" href=\"" + dlugi + "\"/><img plik=\"f\" href=\"HTTPS://ex.org/ok\"/>")),
         {"5: a b c d e f>HTTPS://ex.org/ok"}},
        {"at most 20 news", feed(wiele), dwadziescia},
        {"at most 10 pictures a news", feed(nius("id=\"6\"", obrazki)), {"6: p0 p1 p2 p3 p4 p5 p6 p7 p8 p9"}},
        {"not well-formed: nothing", "<anything><news id=\"1\" dataEnd=\"31.12.2099\"><img plik=\"p\"/>", {}},
        {"not XML at all", "<html>404</html", {}},
        {"entities of a DTD are never expanded nor fetched",
         "<!DOCTYPE a [<!ENTITY e \"https://ex.org/\"><!ENTITY f SYSTEM \"file:///etc/hostname\">]>"
         "<a><news id=\"8\" dataEnd=\"31.12.2099\"><img plik=\"p\" href=\"&e;\"/><img plik=\"q\" href=\"&f;\"/></news></a>",
         {"8: p q"}},
        {"larger than the cap: nothing", feed(nius("id=\"9\"") + std::string(ManagerNewsow::kMaksBajtowFeedu, ' ')), {}},
    };
    for (const Wiersz& w : wiersze) EXPECT_EQ(przeczytane(w.tekst), w.oczekiwane) << w.nazwa;
}

// A news is shown until the local midnight that begins its end day; a date
// that is not a calendar day never lies in the future; the start date plays no part.
TEST_F(ManagerNewsowTest, EndDatesDecideWhatIsStillCurrent) {
    // Dates are read as local midnight in milliseconds, so adding 10 hours (36,000,000 ms) puts
    // "now" inside the 15th: a news ending on the 15th ended 10 hours ago, one ending on the 16th
    // has 14 hours left.
    const auto polnoc = ManagerNewsow::parsujDate("15.06.2030");
    ASSERT_TRUE(polnoc);
    const std::int64_t teraz = *polnoc + 10 * 3600 * 1000LL;  // 10:00 on the 15th
    struct Wiersz {
        const char* start;
        const char* koniec;
        bool pokazany;
    };
    // The shape is strict, two digits, any character, two digits, any character, four digits, and
    // nothing after. "1.7.2030" and the trailing space fail on length; "+6.06.2030" has the right
    // length but a sign where a digit belongs; "31.06.2030" has the right shape but June has 30
    // days.
    const Wiersz wiersze[] = {
        {"01.01.2020", "15.06.2030", false},  // ends today
        {"01.01.2020", "16.06.2030", true},   // ends tomorrow
        {"01.01.2099", "16.06.2030", true},   // a start in the future holds nothing back
        {"", "16/06/2030", true},             // any separators
        {"", "16x06y2030", true},
        {"", "32.06.2030", false},            // no such day
        {"", "31.06.2030", false},
        {"", "16.13.2030", false},
        {"", "16.00.2030", false},
        {"", "1.7.2030", false},
        {"", "16.06.2030 ", false},
        {"", "aa.bb.cccc", false},
        {"", "", false},
        {"", "+6.06.2030", false},
    };
    for (const Wiersz& w : wiersze) {
        // Each row uses id 1 again. That works because nothing here calls zapiszPokazane, so the
        // id is never recorded as shown, and zapomnij clears the choice of the row before.
        newsy().zapomnij();
        const std::string tekst =
            feed(std::string("<news id=\"1\" dataStart=\"") + w.start + "\" dataEnd=\"" + w.koniec +
                 "\"><img plik=\"p\"/></news>");
        newsy().parsujXML(tekst);
        newsy().wybierzNiusy(teraz);
        EXPECT_EQ(newsy().niusyDoPokazania().size(), w.pokazany ? 1u : 0u) << w.start << " - " << w.koniec;
    }
}

// Ids shown are remembered across runs, after the ids stored before; a news
// seen once never comes back, and the same id twice counts for both.
TEST_F(ManagerNewsowTest, ShownIdsAreKeptAndNeverShownAgain) {
    platform::Store::open(ManagerNewsow::kStore).set(ManagerNewsow::kKlucz, {3});
    // Flushed first, so that the restart finds id 3 on disk, as an earlier run would have left it.
    ASSERT_TRUE(platform::Store::open(ManagerNewsow::kStore).flush());
    restart();
    const std::string tekst = feed(nius("id=\"3\"") + nius("id=\"4\"") + nius("id=\"4\"") + nius(""));
    const std::int64_t teraz = *ManagerNewsow::parsujDate("01.01.2030");
    // One full pass from feed to chosen ids. The manager forgets first, so what a news is held
    // back by is the stored list, not something left in memory.
    auto wybrane = [&] {
        newsy().zapomnij();
        newsy().parsujXML(tekst);
        newsy().wybierzNiusy(teraz);
        std::vector<std::int64_t> ids;
        for (const Nius& n : newsy().niusyDoPokazania()) ids.push_back(n.id);
        return ids;
    };
    // Of 3, 4, 4 and the news without an id, only 3 is stored already. Both fours stay, because a
    // choice is checked against the stored list and not against the rest of the same feed.
    EXPECT_EQ(wybrane(), (std::vector<std::int64_t>{4, 4, 0}));
    newsy().zapiszPokazane();
    restart();
    // Saving appends 4, 4, 0 after the old 3, duplicates included, so the next pass over the same
    // feed has nothing left to show.
    EXPECT_EQ(platform::Store::open(ManagerNewsow::kStore).get(ManagerNewsow::kKlucz), nlohmann::json({3, 4, 4, 0}));
    EXPECT_TRUE(wybrane().empty());

    // A stored list that cannot be read counts as none.
    platform::Store::open(ManagerNewsow::kStore).set(ManagerNewsow::kKlucz, "x");
    EXPECT_EQ(wybrane(), (std::vector<std::int64_t>{3, 4, 4, 0}));
}

// A window that could show only its first news: the store then holds what it
// held before and the ids of those shown, nothing else; none shown, the
// store as it was, the key absent when it was.
TEST_F(ManagerNewsowTest, OnlyTheNewsShownAfterAllStayStored) {
    // Feed 7, 8, 9 is always saved in full and then cut down to the first pokazane ids. With [3]
    // stored and one shown, the list goes from [3,7,8,9] to [3,7]. With none shown the earlier
    // value comes back exactly, even the unreadable "x"; with one shown over "x" the list starts
    // afresh as [7].
    const struct {
        const char* nazwa;
        nlohmann::json przed;  // null: no key
        std::size_t pokazane;
        std::string plik;
    } wiersze[] = {
        {"none shown, nothing stored before", nullptr, 0, "{}"},
        {"none shown", {3}, 0, R"({"newsyID":[3]})"},
        {"none shown over a list that cannot be read", "x", 0, R"({"newsyID":"x"})"},
        {"one of three", {3}, 1, R"({"newsyID":[3,7]})"},
        {"two of three", nullptr, 2, R"({"newsyID":[7,8]})"},
        {"all three", {3}, 3, R"({"newsyID":[3,7,8,9]})"},
        {"one, over a list that cannot be read", "x", 1, R"({"newsyID":[7]})"},
    };
    const std::string tekst = feed(nius("id=\"7\"") + nius("id=\"8\"") + nius("id=\"9\""));
    for (const auto& w : wiersze) {
        SCOPED_TRACE(w.nazwa);
        platform::Store& zapis = platform::Store::open(ManagerNewsow::kStore);
        // The rows share one store, so a row that starts without the key has to remove what the
        // row before left.
        if (w.przed.is_null()) zapis.remove(ManagerNewsow::kKlucz);
        else zapis.set(ManagerNewsow::kKlucz, w.przed);
        ASSERT_TRUE(zapis.flush());
        newsy().zapomnij();
        newsy().parsujXML(tekst);
        newsy().wybierzNiusy(*ManagerNewsow::parsujDate("01.01.2030"));
        const nlohmann::json jakBylo = nlohmann::json::parse(readFile("niusy.json"));
        // Called before zapiszPokazane, the cut must leave the file alone: at that point it holds
        // ids from earlier runs only, and there is nothing of this window to take back.
        newsy().ograniczPokazane(0);
        EXPECT_EQ(nlohmann::json::parse(readFile("niusy.json")), jakBylo) << "nothing happens before the window's save";
        newsy().zapiszPokazane();
        newsy().ograniczPokazane(w.pokazane);
        restart();
        EXPECT_EQ(nlohmann::json::parse(readFile("niusy.json")), nlohmann::json::parse(w.plik));
    }
}

TEST_F(ManagerNewsowTest, PictureAddressesCarryTheTextureScale) {
    struct Wiersz {
        const char* baza;
        double skala;
        const char* adres;
    };
    const Wiersz wiersze[] = {
        {"http://news.example", 1.0, "http://news.example/gizmaro/news/pliki/promo_10.png"},
        {"http://news.example/", 1.2, "http://news.example/gizmaro/news/pliki/promo_12.png"},
        {"https://news.example:8443", 1.6, "https://news.example:8443/gizmaro/news/pliki/promo_16.png"},
    };
    for (const Wiersz& w : wiersze) {
        newsy().adresSerwera = w.baza;
        EXPECT_EQ(newsy().adresObrazka("promo", w.skala), w.adres);
    }
}
