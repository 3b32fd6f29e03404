// The news window in the headless driver against a loopback news server, as
// a hostile or a normal one would answer: what it shows, what it stores, what
// it asks for and what it holds.
#include "support/HeadlessRun.h"
#include "support/LoopbackHttpServer.h"
#include "support/NewsFeed.h"
#include "support/PngBytes.h"
#include "support/TestData.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// An RGBA picture as SDL_image reads it.
struct Obraz {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    std::uint32_t rgb(int x, int y) const {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
        return static_cast<std::uint32_t>(p[0] << 16 | p[1] << 8 | p[2]);
    }
};

Obraz wczytaj(const fs::path& png) {
    Obraz o;
    SDL_Surface* s = IMG_Load(png.string().c_str());
    if (!s) return o;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return o;
    o.w = rgba->w, o.h = rgba->h;
    for (int y = 0; y < o.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        o.rgba.insert(o.rgba.end(), row, row + o.w * 4);
    }
    SDL_FreeSurface(rgba);
    return o;
}

// The window's area lies at (236, 122) on the 800 x 480 stage; the scroll
// bar and its knob lie over its last 15 columns.
constexpr int kObszarX = 236, kObszarY = 122, kPasekX = 544;

// The pixels of `picture` that differ from the shot where it lies at (x, y),
// beyond a rounding of 2 a channel, left of the scroll bar.
int rozne(const Obraz& shot, const Obraz& picture, int x, int y) {
    int n = 0;
    for (int py = 0; py < picture.h; ++py)
        for (int px = 0; px < picture.w && x + px < kPasekX; ++px)
            for (int c = 0; c < 3; ++c) {
                const int a = shot.rgba[(static_cast<std::size_t>(y + py) * shot.w + x + px) * 4 + c];
                const int b = picture.rgba[(static_cast<std::size_t>(py) * picture.w + px) * 4 + c];
                if (std::abs(a - b) > 2) {
                    ++n;
                    break;
                }
            }
    return n;
}

// A PNG 325 x 100: its first two columns red and green, its last two blue and yellow, grey between.
std::string kolumnyNaBrzegach() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 325, 100, 32, SDL_PIXELFORMAT_RGBA32);
    const std::pair<int, std::uint32_t> kolumny[] = {{0, 0xFF0000}, {1, 0x00FF00}, {323, 0x0000FF}, {324, 0xFFFF00}};
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0x80, 0x80, 0x80, 0xFF));
    for (const auto& [x, rgb] : kolumny) {
        const SDL_Rect r{x, 0, 1, 100};
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF, 0xFF));
    }
    std::vector<char> buffer(325 * 100 * 4 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    std::string bytes;
    if (IMG_SavePNG_RW(s, rw, 0) == 0) bytes.assign(buffer.data(), static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return bytes;
}

const fs::path kNews = fs::path(GIZMARO_TEST_DATA) / "news";

struct Bieg {
    json raport;
    Obraz shot;
    fs::path dir;
};

struct Wiersz {
    const char* nazwa;
    std::function<void(testsupport::LoopbackHttpServer&)> serwuj;
    std::string argumenty;  // beyond the store, the server, the frames and the report
    json news;              // the report's "news"
    json niusy;             // the store "niusy" afterwards
    std::size_t zapytania;  // requests, the feed's included
    std::function<void(const Bieg&, const std::function<json(const std::string&)>&)> sprawdz;
};

std::ostream& operator<<(std::ostream& o, const Wiersz& w) { return o << w.nazwa; }

class HeadlessNewsBudget : public testing::TestWithParam<Wiersz> {};

const Wiersz kWiersze[] = {
    {"ANormalFeedShowsAsEver",
     [](auto& s) { testsupport::serveFolder(s, kNews); },
     "",
     {{"window", true}, {"visible", true}, {"pictures", 3}, {"bytes", (323 * 160 + 299 * 120 + 323 * 140) * 4}},
     {{"newsyID", {7, 8}}},
     4,
     [](const Bieg& b, const auto&) {
         // Both pictures in the area, pixel for pixel as SDL_image reads their files.
         const fs::path pliki = kNews / "gizmaro" / "news" / "pliki";
         EXPECT_EQ(rozne(b.shot, wczytaj(pliki / "promo_a_10.png"), kObszarX, kObszarY), 0);
         EXPECT_EQ(rozne(b.shot, wczytaj(pliki / "promo_b_10.png"), kObszarX + 12, kObszarY + 160), 0);
     }},
    {"TwoHundredHugePicturesHoldNothing",
     [](auto& s) { testsupport::serveNews(s, 20, 10, testsupport::pngBytes(2048, 2048, {0x2B84B8, 0xFFC36B})); },
     "",
     {{"window", true}, {"visible", false}, {"pictures", 0}, {"bytes", 0}},
     json::object(),
     // Six pictures of their 323 middle columns fit; the seventh would go past the budget.
     1 + 7,
     [](const Bieg& b, const auto& bezNiusow) {
         const json bez = bezNiusow("");
         EXPECT_LT(b.raport["peak_rss_kb"].get<long>() - bez["peak_rss_kb"].get<long>(), 64 * 1024)
             << "peak resident size beyond the same run without news, kB";
     }},
    {"ThirtyPicturesShowTheNewsThatFit",
     [](auto& s) { testsupport::serveNews(s, 3, 10, testsupport::pngBytes(323, 800)); },
     // The player goes on to the sets and back while the pictures arrive.
     "--tap 40 200 395 --key 200 back",
     {{"window", true}, {"visible", true}, {"pictures", 10}, {"bytes", 10 * 323 * 800 * 4}},
     {{"newsyID", {1}}},
     // The second news fits six pictures of ten.
     1 + 10 + 7,
     [](const Bieg& b, const auto&) { EXPECT_EQ(b.raport["screen"], 0); }},
    {"APictureJustOverTheWidthKeepsWhatTheAreaShows",
     [](auto& s) {
         s.route(testsupport::kNewsFeedPath, "200 OK", testsupport::newsFeed(1, 1));
         s.route(testsupport::newsPicturePath(testsupport::newsPictureName(0, 0)), "200 OK", kolumnyNaBrzegach());
     },
     "",
     {{"window", true}, {"visible", true}, {"pictures", 1}, {"bytes", 323 * 100 * 4}},
     {{"newsyID", {1}}},
     2,
     [](const Bieg& b, const auto&) {
         // Centred as the whole picture would be: a column cut on each side.
         EXPECT_EQ(b.shot.rgb(kObszarX, kObszarY + 50), 0x00FF00u);
         EXPECT_EQ(b.shot.rgb(kObszarX + 1, kObszarY + 50), 0x808080u);
         EXPECT_EQ(b.shot.rgb(kObszarX + 322, kObszarY + 50), 0x0000FFu);
         EXPECT_NE(b.shot.rgb(kObszarX - 1, kObszarY + 50), 0xFF0000u);
         EXPECT_NE(b.shot.rgb(kObszarX + 323, kObszarY + 50), 0xFFFF00u);
     }},
};

}  // namespace

TEST_P(HeadlessNewsBudget, ShowsStoresAndHoldsWhatFits) {
    ::setenv("no_proxy", "127.0.0.1", 1);
    const Wiersz& w = GetParam();
    testsupport::LoopbackHttpServer server;
    w.serwuj(server);
    const testsupport::TempDir temp(std::string("news-budget-") + w.nazwa);
    auto uruchom = [&](const std::string& serwer) {
        fs::remove_all(temp.path / "stores");
        fs::create_directories(temp.path / "stores");
        std::ofstream(temp.path / "stores" / "privacypolicy.json") << R"({"privacypolicyYES": true, "notchYES": false})";
        const std::string args = "--store-dir stores" + (serwer.empty() ? "" : " --news-server " + serwer) +
                                 " --frame-ms 8 --frames 600 --shot 595 news.png --report r.json " + w.argumenty;
        const testsupport::DriverRun r = testsupport::runDriver(temp.path, args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return testsupport::readJson(temp.path / "r.json");
    };
    Bieg b{uruchom(server.base()), {}, temp.path};
    b.shot = wczytaj(temp.path / "news.png");
    ASSERT_EQ(b.shot.w, 800);
    EXPECT_EQ(b.raport["news"], w.news);
    EXPECT_EQ(b.raport["stores"]["niusy"], w.niusy);
    EXPECT_EQ(server.paths().size(), w.zapytania);
    if (w.sprawdz) w.sprawdz(b, uruchom);
}

INSTANTIATE_TEST_SUITE_P(Feeds, HeadlessNewsBudget, testing::ValuesIn(kWiersze),
                         [](const testing::TestParamInfo<Wiersz>& i) { return std::string(i.param.nazwa); });
