/*
 * Runs the game against a loopback HTTP server and checks the news window from feed to store:
 * which pictures are requested, when the window shows, how its knob scrolls, what a touch opens
 * and what a bad feed leaves behind. A test sets its routes first, then calls start(), which makes
 * the app and points the ManagerNewsow singleton at the server. Replies take real time while the
 * game moves by frames, so runUntil() steps both together. What the server saw, the links the app
 * collected and the "niusy" store are then compared with the expected values. The column table at
 * the end needs neither app nor server.
 */
#include "managers/ManagerNewsow.h"
#include "platform/store/Store.h"
#include "screens/WyborSetuScreen.h"
#include "support/LoopbackHttpServer.h"
#include "support/MenuApp.h"
#include "support/PngBytes.h"
#include "support/ServiceLogs.h"
#include "support/TempStoreDir.h"
#include "ui/OknoNewsy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using testsupport::MenuApp;
using platform::TouchPhase;

constexpr const char* kFeed = "/gizmaro/news/xml/news.xml";
// The feed writes this link with &amp;amp; so a match also shows that the attribute was unescaped.
constexpr const char* kLinkA = "https://example.org/a?x=1&y=2";
constexpr const char* kLinkC = "https://example.org/c";

// Builds the path requested for a feed name: promo_a becomes /gizmaro/news/pliki/promo_a_10.png.
std::string obrazek(const std::string& plik) { return std::string("/gizmaro/news/pliki/") + plik + "_10.png"; }

// Two news, three pictures: 7 holds a (323 x 160, a link) and b (300 x 120,
// none), 8 holds c (323 x 140, a link): 440 units of content.
const std::string kDwaNiusy = R"(<?xml version="1.0" encoding="utf-8"?>
<niusy>
  <news id="7" dataStart="01.01.2020" dataEnd="31.12.2099">
    <img plik="promo_a" href="https://example.org/a?x=1&amp;y=2"/>
    <img plik="promo_b"/>
  </news>
  <news id="8" dataStart="01.01.2099" dataEnd="01-01-2098"><img plik="promo_c" href="https://example.org/c"/></news>
</niusy>)";

// The game (800 x 480, texture scale 1) on a store that accepted the privacy
// policy, its news server a loopback server of the test's own.
class NewsWindow : public testsupport::TempStoreDir {
protected:
    void SetUp() override {
        TempStoreDir::SetUp();
        ::setenv("no_proxy", "127.0.0.1", 1);
        testsupport::acceptPrivacy();
    }
    // The game goes before the base class takes down the store it runs on; left to the member's
    // destructor, it would outlive that step.
    void TearDown() override {
        app.reset();
        TempStoreDir::TearDown();
    }

    // Routes the feed and its three pictures. A test that needs one different answer routes the
    // same path again after this call, as the 404 for promo_b does.
    void serveTwoNews() {
        server.route(kFeed, "200 OK", kDwaNiusy);
        server.route(obrazek("promo_a"), "200 OK", testsupport::pngBytes(323, 160, {0xFFC36B, 0xD4540B}));
        server.route(obrazek("promo_b"), "200 OK", testsupport::pngBytes(300, 120, {0x8FF5EE}));
        server.route(obrazek("promo_c"), "200 OK", testsupport::pngBytes(323, 140, {0xB8F06A, 0x2F7D1C}));
    }
    void start(const std::string& serwer = {}) {
        app = std::make_unique<MenuApp>(800, 480);
        // The singleton outlives a single app, so every start sets the address anew; an empty
        // argument means the fixture's own server.
        ManagerNewsow::instance().adresSerwera = serwer.empty() ? server.base() : serwer;
        app->start();
    }
    // Frames until `done` holds, at most `sekundy` of real time; `kazdaKlatka` runs after every frame.
    bool runUntil(const std::function<bool()>& done, double sekundy = 10,
                  const std::function<void()>& kazdaKlatka = {}) {
        const auto koniec = std::chrono::steady_clock::now() + std::chrono::duration<double>(sekundy);
        // The condition is checked before the clock, so one that holds just as time runs out still
        // counts. If it holds at once, no frame runs and kazdaKlatka is not called.
        while (!done()) {
            if (std::chrono::steady_clock::now() > koniec) return false;
            app->frames(1);
            // An empty std::function would throw when called, hence the test.
            if (kazdaKlatka) kazdaKlatka();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // The condition never holds, so the loop ends by time alone and its false result means nothing
    // here.
    void runFor(double sekundy) { runUntil([] { return false; }, sekundy); }
    // Null while no window exists, before it is made and after it is closed; naStage() and the
    // drag helpers need it non-null.
    OknoNewsy* okno() const { return app->game->oknoNewsy(); }
    bool widoczne() const { return okno() && okno()->visible(); }
    // A point of the window (its own units) on the stage.
    platform::Point naStage(float x, float y) const { return okno()->localToGlobal({x, y}); }
    // Each touch also runs one frame, which the exact frame counts in the scrolling test have to
    // include.
    void dotknij(int id, TouchPhase faza, platform::Point p) {
        app->app->stage().touch(id, faza, p);
        app->frames(1);
    }
    // Grabs the knob where it stands, 115 being the bar's top in window units, and drags it to
    // doY. The first 40 frames let the knob catch up, the last 40 outlast the 30-frame run-out
    // after release, so the window is at rest on return.
    void przeciagnijSuwak(float doY) {
        dotknij(0, TouchPhase::Began, naStage(362, 115 + okno()->suwak->y()));
        dotknij(0, TouchPhase::Moved, naStage(362, doY));
        app->frames(40);
        dotknij(0, TouchPhase::Ended, naStage(362, doY));
        app->frames(40);
    }

    testsupport::LoopbackHttpServer server;
    std::unique_ptr<MenuApp> app;
};

}  // namespace

TEST_F(NewsWindow, PicturesComeOneAtATimeAndTheWindowShowsWhenTheLastIsIn) {
    serveTwoNews();
    start();
    // Watched on every frame, because a window shown too early would look no different once all
    // three pictures are in.
    bool ukryteDoOstatniego = true;
    nlohmann::json zapisanePrzyOknie;
    ASSERT_TRUE(runUntil([&] { return widoczne(); }, 10, [&] {
        if (!okno()) return;
        if (zapisanePrzyOknie.is_null()) zapisanePrzyOknie = platform::Store::open("niusy").get("newsyID");
        if (okno()->obrazki().size() < 3 && okno()->visible()) ukryteDoOstatniego = false;
    }));
    EXPECT_TRUE(ukryteDoOstatniego);
    // News 8 has a start date in 2099 and is shown and saved all the same: a start date holds
    // nothing back.
    EXPECT_EQ(zapisanePrzyOknie, nlohmann::json({7, 8})) << "the news count as shown once the window is made";
    // Comparing the whole list also proves the order and that nothing was requested twice.
    EXPECT_EQ(server.paths(),
              (std::vector<std::string>{kFeed, obrazek("promo_a"), obrazek("promo_b"), obrazek("promo_c")}));

    // Centred above everything; pictures centred in the area, 20 before a later news.
    EXPECT_EQ(app->game->childAt(app->game->numChildren() - 1), okno());
    EXPECT_FLOAT_EQ(okno()->x(), 196);
    EXPECT_FLOAT_EQ(okno()->y(), 22);
    std::vector<std::pair<float, float>> miejsca;
    for (const platform::Image* o : okno()->obrazki()) miejsca.emplace_back(o->x(), o->y());
    // b is 300 wide in an area of 323, so x = 23 / 2 = 11.5. c starts at 160 + 120 + 20 = 300, and
    // its 140 bring the content to 440.
    EXPECT_EQ(miejsca, (std::vector<std::pair<float, float>>{{0, 0}, {11.5f, 160}, {0, 300}}));
    EXPECT_FLOAT_EQ(okno()->wysokoscTresci(), 440);
    EXPECT_TRUE(okno()->pasek->visible());
    EXPECT_TRUE(okno()->kontenerSuwaka->visible());
}

TEST_F(NewsWindow, TheKnobScrollsTheContentAndEasesOutThirtyFramesAfterRelease) {
    serveTwoNews();
    start();
    ASSERT_TRUE(runUntil([&] { return widoczne(); }));
    OknoNewsy& o = *okno();

    dotknij(0, TouchPhase::Began, naStage(362, 115));
    dotknij(0, TouchPhase::Moved, naStage(362, 115 + 100));
    EXPECT_FLOAT_EQ(o.suwak->y(), 20) << "a fifth of the way each frame";
    dotknij(1, TouchPhase::Began, naStage(362, 115 + 20));  // a second finger on the knob
    dotknij(1, TouchPhase::Moved, naStage(362, 115 + 100));
    // The second finger lands on the knob at 20; its move then adds (100 - 20) / 5 = 16, giving
    // 36. A step for each finger would have ended at 48.8.
    EXPECT_FLOAT_EQ(o.suwak->y(), 36) << "still one step a frame";
    dotknij(1, TouchPhase::Ended, naStage(362, 115 + 100));
    dotknij(0, TouchPhase::Ended, naStage(362, 115 + 100));
    app->frames(40);
    ASSERT_FALSE(o.przesuwa());

    // Held below the bar's end: the knob stops at 273, the content's bottom at the area's.
    dotknij(0, TouchPhase::Began, naStage(362, 115 + o.suwak->y()));
    dotknij(0, TouchPhase::Moved, naStage(362, 115 + 500));
    app->frames(60);
    EXPECT_TRUE(o.przesuwa()) << "the knob follows while the finger is down";
    EXPECT_FLOAT_EQ(o.suwak->y(), 273);
    // 440 units of content in an area 300 high leave 140 to scroll.
    EXPECT_FLOAT_EQ(o.tresc->y(), -140);
    dotknij(0, TouchPhase::Ended, naStage(362, 115 + 500));
    // The release ran one frame itself, so these 28 make 29 and the next one is the thirtieth.
    app->frames(28);
    EXPECT_TRUE(o.przesuwa());
    app->frames(1);
    EXPECT_FALSE(o.przesuwa()) << "30 frames after the release";

    przeciagnijSuwak(0);
    EXPECT_FLOAT_EQ(o.suwak->y(), 0);
    EXPECT_FLOAT_EQ(o.tresc->y(), 0);
}

TEST_F(NewsWindow, LinksOpenOnTouchDownAndOnlyWhereThePictureIsSeen) {
    serveTwoNews();
    start();
    ASSERT_TRUE(runUntil([&] { return widoczne(); }));
    const float xObszaru = 40, yObszaru = 100;
    // a: a touch-down is enough.
    dotknij(0, TouchPhase::Began, naStage(xObszaru + 100, yObszaru + 80));
    EXPECT_EQ(app->links, std::vector<std::string>{kLinkA});
    dotknij(0, TouchPhase::Ended, naStage(xObszaru + 100, yObszaru + 80));
    // b carries no link; c lies below the area, masked out.
    app->tapAt(naStage(xObszaru + 100, yObszaru + 220));
    // c starts at 300, exactly the area's height, so 305 is on the picture but outside the mask.
    app->tapAt(naStage(xObszaru + 100, yObszaru + 305));
    EXPECT_EQ(app->links.size(), 1u);
    // Scrolled to the end, c is in the area and opens.
    przeciagnijSuwak(115 + 400);
    // With the content moved up by 140, c covers 160 to 300 of the area and 250 falls on it.
    app->tapAt(naStage(xObszaru + 100, yObszaru + 250));
    EXPECT_EQ(app->links, (std::vector<std::string>{kLinkA, kLinkC}));

    // The close button ends the window; the screen beneath takes touches again.
    app->tap(okno()->zamknijBtn);
    app->frames(1);
    EXPECT_EQ(okno(), nullptr);
    app->tapAt({200, 395});  // Play, where the window was
    EXPECT_NE(app->screen<WyborSetuScreen>(), nullptr);
}

TEST_F(NewsWindow, AWindowWhosePictureFailsStaysHiddenAndTakesNoTouches) {
    serveTwoNews();
    server.route(obrazek("promo_b"), "404 Not Found", "");
    start();
    ASSERT_TRUE(runUntil([&] { return server.saw(obrazek("promo_b")); }));
    // Leaves time for a request for promo_c to arrive, if the failed picture did not stop the
    // chain.
    runFor(0.5);
    ASSERT_NE(okno(), nullptr);
    EXPECT_FALSE(okno()->visible());
    EXPECT_FALSE(server.saw(obrazek("promo_c"))) << "the chain ends at the failed picture";
    // The ids are saved when the window is made, so they stay saved although the player saw
    // nothing.
    EXPECT_EQ(platform::Store::open("niusy").get("newsyID"), nlohmann::json({7, 8}));
    app->tapAt({200, 395});  // Play, under the hidden window
    EXPECT_NE(app->screen<WyborSetuScreen>(), nullptr);
}

// Content of exactly the area's height needs no scroll bar; one more unit does.
TEST_F(NewsWindow, TheScrollBarIsShownOnlyForContentTallerThanTheArea) {
    for (int wys : {300, 301}) {
        SCOPED_TRACE(wys);
        server.route(kFeed, "200 OK",
                     "<n><news id=\"1\" dataEnd=\"01.01.2099\"><img plik=\"jeden\"/></news></n>");
        server.route(obrazek("jeden"), "200 OK", testsupport::pngBytes(200, wys));
        // The first round saves id 1, and a saved news is not shown again; without this the second
        // round would get no window.
        platform::Store::open("niusy").remove("newsyID");
        platform::Store::open("niusy").flush();
        start();
        ASSERT_TRUE(runUntil([&] { return widoczne(); }));
        EXPECT_FLOAT_EQ(okno()->obrazki().at(0)->y(), 0) << "no gap above the only picture";
        EXPECT_EQ(okno()->pasek->visible(), wys > 300);
        EXPECT_EQ(okno()->kontenerSuwaka->visible(), wys > 300);
        app.reset();
    }
}

// Names and links from the feed are checked: a name that is not a plain
// word makes no request, a link that is not a web address opens nothing.
TEST_F(NewsWindow, HostileNamesAndLinksMakeNoRequestAndOpenNothing) {
    server.route(kFeed, "200 OK", R"xml(<n>
      <news id="x1" dataEnd="01.01.2099"><img plik="nieliczbowe"/></news>
      <news id="2" dataEnd="01.01.2099">
        <img plik="../xml/news"/><img plik="a%2f..%2fb"/><img plik="q?x=1"/>
        <img plik="ok_1" href="javascript:alert(1)"/>
        <img plik="ok_2" href="file:///etc/passwd"/>
        <img plik="ok_3" href="https://exa mple.org/"/>
      </news></n>)xml");
    for (const char* p : {"ok_1", "ok_2", "ok_3"})
        server.route(obrazek(p), "200 OK", testsupport::pngBytes(323, 90, {0x9FD3FF}));
    start();
    ASSERT_TRUE(runUntil([&] { return widoczne(); }));
    // A rejected name is skipped and the next picture still comes, unlike a failed download, which
    // ends the chain.
    EXPECT_EQ(server.paths(), (std::vector<std::string>{kFeed, obrazek("ok_1"), obrazek("ok_2"), obrazek("ok_3")}));
    // Three pictures 90 high stack without gaps, so their middles are at 45, 135 and 225; all 270
    // units fit the area and need no scrolling.
    for (float y : {45.0f, 135.0f, 225.0f}) app->tapAt(naStage(200, 100 + y));
    EXPECT_TRUE(app->links.empty());
    // The news with the id x1 is dropped whole: no picture request and no saved id.
    EXPECT_EQ(platform::Store::open("niusy").get("newsyID"), nlohmann::json({2}));
}

namespace {

struct ZlyFeed {
    const char* nazwa;
    // Runs after serveTwoNews() and replaces the feed's answer only; the pictures stay available,
    // so a request for one would succeed.
    std::function<void(testsupport::LoopbackHttpServer&)> serwuj;
};

// Lets GoogleTest print the case's name instead of the struct's raw bytes.
std::ostream& operator<<(std::ostream& o, const ZlyFeed& z) { return o << z.nazwa; }

class BrokenFeed : public NewsWindow, public testing::WithParamInterface<ZlyFeed> {};

}  // namespace

// A feed that fails shows nothing and leaves the store as it was.
TEST_P(BrokenFeed, ShowsNothingAndLeavesTheStore) {
    // Compared as text at the end, so even a rewrite of the same data in another layout would
    // show.
    writeFile("niusy.json", "{\"newsyID\": [7]}");
    serveTwoNews();
    GetParam().serwuj(server);
    start();
    // Short enough that a stalled request is given up well within the 1.2 seconds run below.
    ManagerNewsow::instance().limitCzasuMs = 400;
    runUntil([&] { return server.saw(kFeed); }, 3);
    runFor(1.2);
    EXPECT_EQ(server.stalled(), 0) << "a request past its time limit is given up";
    EXPECT_EQ(okno(), nullptr);
    EXPECT_FALSE(server.saw(obrazek("promo_a")));
    EXPECT_EQ(readFile("niusy.json"), "{\"newsyID\": [7]}");
}

// NotFound carries a valid feed as its body, so the status alone must rule it out. Malformed keeps
// promo_a's tag whole but leaves the enclosing elements unclosed.
INSTANTIATE_TEST_SUITE_P(
    Feeds, BrokenFeed,
    testing::Values(
        ZlyFeed{"NotFound", [](auto& s) { s.route(kFeed, "404 Not Found", kDwaNiusy); }},
        ZlyFeed{"ServerError", [](auto& s) { s.route(kFeed, "500 Internal Server Error", ""); }},
        ZlyFeed{"Malformed", [](auto& s) { s.route(kFeed, "200 OK", kDwaNiusy.substr(0, 200)); }},
        ZlyFeed{"Oversized",
                [](auto& s) {
                    // The feed itself is valid; the padding alone equals the limit, so the total
                    // exceeds it by the feed's own length.
                    s.route(kFeed, "200 OK", kDwaNiusy + std::string(ManagerNewsow::kMaksBajtowFeedu, ' '));
                }},
        ZlyFeed{"SlowPastTheTimeout", [](auto& s) { s.routeStall(kFeed); }},
        ZlyFeed{"AllExpired",
                [](auto& s) {
                    // Id 9 is not in the store, so only the end date can exclude it.
                    s.route(kFeed, "200 OK",
                            "<n><news id=\"9\" dataEnd=\"01.01.2020\"><img plik=\"promo_a\"/></news></n>");
                }},
        ZlyFeed{"AllSeen",
                [](auto& s) {
                    // The date is still valid, so only the saved id 7 can exclude it.
                    s.route(kFeed, "200 OK",
                            "<n><news id=\"7\" dataEnd=\"01.01.2099\"><img plik=\"promo_a\"/></news></n>");
                }}),
    [](const testing::TestParamInfo<ZlyFeed>& i) { return std::string(i.param.nazwa); });

// A picture keeps the columns the 323-unit area shows at the texture scale:
// 323, 388 and 517 pixels at 1, 1.2 and 1.6, one more for an even cut.
TEST(NewsWindowColumns, OnlyTheColumnsTheAreaShowsAreKept) {
    // The left cut is half the surplus, rounded down, and the same is cut on the right. 2048 at
    // scale 1 has 1725 too many: 862 go from each side and 324 stay. At 324 the surplus of one
    // halves to zero and nothing is cut; a picture narrower than the area, such as 40, stays
    // whole.
    const struct {
        int szer;
        double skala;
        int lewa, ile;
    } wiersze[] = {
        {323, 1.0, 0, 323},  {324, 1.0, 0, 324},    {325, 1.0, 1, 323},    {2048, 1.0, 862, 324},
        {388, 1.2, 0, 388},  {389, 1.2, 0, 389},    {390, 1.2, 1, 388},    {2048, 1.2, 830, 388},
        {517, 1.6, 0, 517},  {519, 1.6, 1, 517},    {2048, 1.6, 765, 518}, {40, 1.6, 0, 40},
    };
    for (const auto& w : wiersze) {
        const platform::ColumnRange k = OknoNewsy::widoczneKolumny(w.szer, w.skala);
        EXPECT_EQ(k.left, w.lewa) << w.szer << " at " << w.skala;
        EXPECT_EQ(k.width, w.ile) << w.szer << " at " << w.skala;
    }
}
