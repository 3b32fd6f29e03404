/*
 * Builds small asset trees in a temporary folder, loads them with AssetManager and checks what
 * each lookup returns. Pictures and atlas XML go in a folder named after the scale, such as x1;
 * other data goes in xmls, particles and fonts, and lookups use the file stem or the SubTexture
 * name. Most tests pass no renderer, so pages keep their pixels and no window is needed; one uses
 * a software renderer to check what remains after upload. Problems are reported on stderr, which
 * tests capture to count lines and find names.
 */
#include <gtest/gtest.h>

#include "platform/assets/AssetFolders.h"
#include "platform/assets/AssetManager.h"
#include "platform/assets/TextureAtlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using platform::AssetManager;

namespace {

// A fresh folder under the system temp folder, removed at the end.
class TempFolder {
public:
    // The process id keeps test programs running side by side apart, and the counter does so for
    // folders within one process. A leftover folder with the same name is removed first, so the
    // tree starts empty.
    TempFolder() {
        path_ = fs::temp_directory_path() /
                ("gizmaro-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    // Also runs when a failed ASSERT_ returns early from the test.
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    static inline int counter_ = 0;
    fs::path path_;
};

// Binary mode writes the bytes unchanged. The temporary stream closes at the end of its statement,
// so the file is complete when this returns.
void writeText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A page of `w` x `h` pixels, transparent, with opaque rectangles of a colour.
struct Fill {
    SDL_Rect rect;
    Uint32 rgba;  // 0xRRGGBBAA
};
// Fills are applied in order and overwrite what is below, alpha included, without blending. Pixels
// outside them stay fully transparent.
void writePng(const fs::path& file, int w, int h, const std::vector<Fill>& fills = {}) {
    fs::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // ASSERT_ macros need a function returning void, and a failure leaves only this helper; the
    // calling test carries on.
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, 0);
    for (const Fill& f : fills) {
        // Splits the colour from the top byte down: 0x3366ffff becomes red 0x33, green 0x66, blue
        // 0xff and alpha 0xff. SDL_MapRGBA then packs them in the surface's own layout.
        SDL_FillRect(s, &f.rect, SDL_MapRGBA(s->format, f.rgba >> 24, (f.rgba >> 16) & 255, (f.rgba >> 8) & 255,
                                             f.rgba & 255));
    }
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// Expects a surface with R, G, B, A bytes in that order, so alpha is the fourth byte of a pixel.
// Rows are stepped by pitch because they may be padded. Coordinates are not checked.
Uint8 alphaOf(const SDL_Surface* s, int x, int y) {
    return static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3];
}

// Gives null when create() refuses the root, so callers assert on the result first. Files that
// fail to load do not make it null.
std::unique_ptr<AssetManager> loadAll(float scale, const fs::path& root) {
    auto manager = AssetManager::create(scale, root, nullptr);
    if (manager) manager->loadAll();
    return manager;
}

}  // namespace

TEST(TextureFolderName, WritesTheScaleAsItsShortestDecimal) {
    const struct {
        float scale;
        // 960 / 800 rounded to float is the same value as 1.2f. The name must be the shortest text
        // for that float, "x1.2", and not its longer exact expansion.
        const char* folder;
    } cases[] = {{1.0f, "x1"}, {1.2f, "x1.2"}, {1.6f, "x1.6"}, {static_cast<float>(960.0 / 800.0), "x1.2"}};
    for (const auto& c : cases) EXPECT_EQ(platform::textureFolderName(c.scale), c.folder) << c.scale;
}

TEST(AssetRoot, ExplicitPathWinsThenEnvironmentThenBesideTheProgram) {
    ::setenv("GIZMARO_ASSETS", "/from/env", 1);
    EXPECT_EQ(platform::assetRoot("/given"), fs::path("/given"));
    EXPECT_EQ(platform::assetRoot(), fs::path("/from/env"));
    ::unsetenv("GIZMARO_ASSETS");
    // With the variable unset the folder lies beside the test program, whose place varies, so only
    // the last path component is compared.
    EXPECT_EQ(platform::assetRoot().filename(), "assets");
}

// The same picture at every scale: 20 x 10 stage units, trimmed by 2 units on
// the left and 1 on top, its opaque part 18 x 9 units.
TEST(AssetManagerAtlas, EveryScaleGivesTheSameStageSizeAndPixels) {
    TempFolder root;
    for (float scale : {1.0f, 1.2f, 1.6f}) {
        // Rounds stage units to whole pixels as an exported atlas would have them. At scale 1.6,
        // 18 units become 29 px (28.8), 9 become 14 (14.4), 2 become 3 (3.2) and 1 becomes 2
        // (1.6).
        auto px = [scale](int units) { return static_cast<int>(std::lround(units * scale)); };
        const fs::path dir = root.path() / platform::textureFolderName(scale);
        // The region sits at (3, 4) px on the page after a 1-px opaque marker.
        writePng(dir / "atlas0.png", 64, 64,
                 {{{0, 0, 1, 1}, 0xff0000ff}, {{3, 4, px(18), px(9)}, 0x00ff00ff}});
        // frameX and frameY are negative because they give the frame's corner relative to the
        // region: -3 puts the picture 3 px in from the left edge of its frame.
        writeText(dir / "atlas0.xml",
                  "<TextureAtlas imagePath=\"atlas0.png\">"
                  "<SubTexture name=\"Pilka\" x=\"3\" y=\"4\" width=\"" + std::to_string(px(18)) +
                      "\" height=\"" + std::to_string(px(9)) + "\" frameX=\"-" + std::to_string(px(2)) +
                      "\" frameY=\"-" + std::to_string(px(1)) + "\" frameWidth=\"" + std::to_string(px(20)) +
                      "\" frameHeight=\"" + std::to_string(px(10)) + "\"/>"
                  "<SubTexture name=\"Marker\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>"
                  "</TextureAtlas>");
    }
    for (float scale : {1.0f, 1.2f, 1.6f}) {
        SCOPED_TRACE(scale);
        auto assets = loadAll(scale, root.path());
        ASSERT_TRUE(assets);
        platform::TextureRef ball = assets->texture("Pilka");
        ASSERT_TRUE(ball);
        // Width and height are in stage units and cover the whole frame, trimmed margin included:
        // at scale 1.6 the frame is 32 px wide, and 32 / 1.6 is 20.
        EXPECT_FLOAT_EQ(ball->width(), 20.0f);
        EXPECT_FLOAT_EQ(ball->height(), 10.0f);
        EXPECT_FLOAT_EQ(ball->scale(), scale);
        // Trimmed margin reads transparent, the picture opaque.
        EXPECT_EQ(ball->alphaAt(1.0f, 5.0f), 0);
        // Points are in stage units too. At scale 1.6 this one falls at 4 and 2.4 px, just inside
        // margins of 3 px on the left and 2 px on top.
        EXPECT_EQ(ball->alphaAt(2.5f, 1.5f), 255);
        EXPECT_EQ(ball->alphaAt(19.5f, 9.5f), 255);

        platform::SurfacePtr picture = assets->pixels("Pilka");
        ASSERT_TRUE(picture);
        // Same rounding as in the XML, so (fx, fy) is the first opaque pixel of the frame: (3, 2)
        // at scale 1.6. The checks below also read the pixels directly left of it and above it.
        const int fx = static_cast<int>(std::lround(2 * scale));
        const int fy = static_cast<int>(std::lround(1 * scale));
        // pixels() gives the full frame with its margin put back, sized in page pixels, unlike
        // width() and height().
        EXPECT_EQ(picture->w, ball->frameWidth);
        EXPECT_EQ(picture->h, ball->frameHeight);
        EXPECT_EQ(alphaOf(picture.get(), fx - 1, fy), 0);
        EXPECT_EQ(alphaOf(picture.get(), fx, fy - 1), 0);
        EXPECT_EQ(alphaOf(picture.get(), fx, fy), 255);
        EXPECT_EQ(alphaOf(picture.get(), picture->w - 1, picture->h - 1), 255);

        platform::TextureRef marker = assets->texture("Marker");
        ASSERT_TRUE(marker);
        // Without frame attributes the frame is the region itself, and frameWidth counts pixels,
        // so it is 1 at every scale.
        EXPECT_EQ(marker->frameWidth, 1);
        EXPECT_EQ(marker->alphaAt(0.0f, 0.0f), 255);
        EXPECT_TRUE(assets->missingNames().empty());
    }
}

TEST(AssetManagerAtlas, SequencesByPrefixAreSortedByNameAcrossPages) {
    TempFolder root;
    const fs::path dir = root.path() / "x1";
    writePng(dir / "a.png", 8, 8);
    // No imagePath is given here; page and XML belong together through their common stem.
    writeText(dir / "a.xml",
              "<TextureAtlas><SubTexture name=\"blur1_0010\" x=\"0\" y=\"0\" width=\"2\" height=\"2\"/>"
              "<SubTexture name=\"blur2_0001\" x=\"2\" y=\"0\" width=\"2\" height=\"2\"/></TextureAtlas>");
    writePng(dir / "b.png", 8, 8);
    writeText(dir / "b.xml",
              "<TextureAtlas><SubTexture name=\"blur1_0002\" x=\"0\" y=\"0\" width=\"2\" height=\"2\"/>"
              "<SubTexture name=\"blur1_0001\" x=\"2\" y=\"0\" width=\"2\" height=\"2\"/>"
              "<SubTexture name=\"blur1\" x=\"4\" y=\"0\" width=\"2\" height=\"2\"/></TextureAtlas>");
    writePng(dir / "Lone.png", 5, 3);  // no XML: one texture by its stem
    auto assets = loadAll(1.0f, root.path());
    ASSERT_TRUE(assets);

    std::vector<std::string> names;
    for (const auto& t : assets->textures("blur1_")) names.push_back(t->name);
    // The frames lie on two pages and out of order within one, so the list has to be sorted after
    // merging. "blur1" lacks the underscore and "blur2_0001" has another digit, so neither matches
    // the prefix. Zero padding makes name order equal to number order.
    EXPECT_EQ(names, (std::vector<std::string>{"blur1_0001", "blur1_0002", "blur1_0010"}));

    platform::TextureRef lone = assets->texture("Lone");
    ASSERT_TRUE(lone);
    EXPECT_EQ(lone->region.w, 5);
    EXPECT_EQ(lone->frameHeight, 3);
}

// Uploaded, a page keeps only its texture; the pictures named at creation
// keep their pixels, copied out before the page's went.
TEST(AssetManagerAtlas, WithARendererOnlyTheNamedPicturesKeepTheirPixels) {
    TempFolder root;
    writePng(root.path() / "x1" / "Back_btn.png", 6, 4, {{{0, 0, 6, 4}, 0x3366ffff}});
    writePng(root.path() / "x1" / "atlas0.png", 16, 8, {{{1, 1, 3, 3}, 0xff0000ff}, {{8, 0, 8, 8}, 0x00ff00ff}});
    writeText(root.path() / "x1" / "atlas0.xml",
              "<TextureAtlas><SubTexture name=\"Ring\" x=\"1\" y=\"1\" width=\"3\" height=\"3\" frameX=\"-1\" "
              "frameY=\"-1\" frameWidth=\"5\" frameHeight=\"5\"/>"
              "<SubTexture name=\"Other\" x=\"8\" y=\"0\" width=\"8\" height=\"8\"/></TextureAtlas>");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("assets", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    // Software only (renderer and window surface): uploading is all this
    // needs, and GL drivers leave leak reports in unnamed modules.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        // The inner block ends the manager and the texture references before the renderer is
        // destroyed, as textures must not outlive their renderer. The last argument names the
        // pictures whose pixels are to be kept.
        auto assets = AssetManager::create(1.0f, root.path(), renderer, {"Ring", "Back_btn"});
        ASSERT_TRUE(assets);
        assets->loadAll();
        for (const char* name : {"Back_btn", "Ring", "Other"}) {
            SCOPED_TRACE(name);
            platform::TextureRef t = assets->texture(name);
            ASSERT_TRUE(t);
            EXPECT_NE(t->page->sdl(), nullptr);
            EXPECT_EQ(t->page->pixels(), nullptr) << "the page keeps only its texture";
        }
        platform::SurfacePtr ring = assets->pixels("Ring");
        ASSERT_TRUE(ring);
        EXPECT_EQ(ring->w, 5);
        EXPECT_EQ(ring->h, 5);
        // The 3 x 3 region sits at offset 1 in a 5 x 5 frame, so columns and rows 1 to 3 are
        // opaque while 0 and 4 are margin.
        EXPECT_EQ(alphaOf(ring.get(), 0, 0), 0) << "the trimmed margin";
        EXPECT_EQ(alphaOf(ring.get(), 1, 1), 255);
        EXPECT_EQ(alphaOf(ring.get(), 3, 3), 255);
        EXPECT_EQ(alphaOf(ring.get(), 4, 4), 0);
        platform::SurfacePtr button = assets->pixels("Back_btn");
        ASSERT_TRUE(button);
        EXPECT_EQ(button->w, 6);
        EXPECT_EQ(alphaOf(button.get(), 5, 3), 255);
        testing::internal::CaptureStderr();
        // "Other" has a texture but was not named at creation, so its pixels are gone. The request
        // fails, is logged and counts as missing.
        EXPECT_FALSE(assets->pixels("Other"));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("Other"), std::string::npos) << err;
        EXPECT_EQ(assets->missingNames(), std::vector<std::string>{"Other"});
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Hints hold for the whole process, so this one is put back for the tests that follow.
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
}

TEST(AssetManagerMissing, EachNameIsLoggedOnceAndListedInOrder) {
    TempFolder root;
    // The scale folder exists but is empty, so each lookup below has to miss.
    fs::create_directories(root.path() / "x1");
    auto assets = loadAll(1.0f, root.path());
    ASSERT_TRUE(assets);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(assets->texture("Nope"));
    EXPECT_FALSE(assets->texture("Nope"));
    EXPECT_FALSE(assets->sound("97885071"));
    EXPECT_TRUE(assets->textures("box_explosion1_").empty());
    EXPECT_FALSE(assets->xml("planszeDodatki"));
    EXPECT_FALSE(assets->xml("planszeDodatki"));
    EXPECT_FALSE(assets->bytes("appData"));
    EXPECT_TRUE(assets->fontPath("Lobster").empty());
    // "Nope" was already reported as a texture. The record goes by name and not by kind of asset,
    // so asking for its pixels adds no line.
    EXPECT_FALSE(assets->pixels("Nope"));
    const std::string err = testing::internal::GetCapturedStderr();

    // Nine requests leave six names, in the order they were first asked for. A prefix without a
    // match is listed like any other name.
    EXPECT_EQ(assets->missingNames(), (std::vector<std::string>{"Nope", "97885071", "box_explosion1_",
                                                                "planszeDodatki", "appData", "Lobster"}));
    std::size_t lines = 0, nope = 0;
    // Each search resumes one character past the last hit, so every newline is counted once; one
    // line per missing name makes six.
    for (std::size_t at = err.find('\n'); at != std::string::npos; at = err.find('\n', at + 1)) ++lines;
    for (std::size_t at = err.find("Nope"); at != std::string::npos; at = err.find("Nope", at + 1)) ++nope;
    EXPECT_EQ(lines, 6u) << err;
    EXPECT_EQ(nope, 1u) << err;
}

// One file of each data folder: an XML, raw bytes, a particle configuration, a font.
void writeDataFiles(const fs::path& root) {
    writeText(root / "xmls" / "planszeDodatki.xml", "<root><plansza nrSetu=\"0\"/></root>");
    writeText(root / "xmls" / "appData.txt", "0a1B");
    writeText(root / "particles" / "stars.pex", "<particleEmitterConfig><maxParticles value=\"5\"/></particleEmitterConfig>");
    // Not a real font: the tests ask only for its path.
    writeText(root / "fonts" / "Lobster.otf", "font");
}

TEST(AssetManagerLoading, DataFoldersByStemWithProgressAcrossSteps) {
    TempFolder root;
    writeDataFiles(root.path());
    writePng(root.path() / "x1" / "Back_btn.png", 4, 4);

    auto assets = AssetManager::create(1.0f, root.path(), nullptr);
    ASSERT_TRUE(assets);
    EXPECT_EQ(assets->progress(), 0.0f);
    float last = 0.0f;
    int steps = 0;
    bool more = true;
    while (more) {
        more = assets->loadStep();
        ++steps;
        // Must grow at every step, the last one included, so the call that returns false has still
        // loaded something. There is no extra empty call at the end.
        EXPECT_GT(assets->progress(), last);
        last = assets->progress();
        // Ends the test if loading never reports that it is done.
        ASSERT_LT(steps, 100);
    }
    EXPECT_EQ(assets->progress(), 1.0f);
    EXPECT_TRUE(assets->loaded());
    EXPECT_GT(steps, 1);

    const pugi::xml_document* extras = assets->xml("planszeDodatki");
    ASSERT_TRUE(extras);
    EXPECT_STREQ(extras->child("root").child("plansza").attribute("nrSetu").value(), "0");
    const std::vector<std::uint8_t>* data = assets->bytes("appData");
    ASSERT_TRUE(data);
    // The bytes come back exactly as written; the text is not decoded.
    EXPECT_EQ(std::string(data->begin(), data->end()), "0a1B");
    EXPECT_FALSE(assets->xml("appData"));  // raw bytes are not XML
    const pugi::xml_document* stars = assets->particleConfig("stars");
    ASSERT_TRUE(stars);
    EXPECT_EQ(stars->child("particleEmitterConfig").child("maxParticles").attribute("value").as_int(), 5);
    EXPECT_EQ(assets->fontPath("Lobster"), root.path() / "fonts" / "Lobster.otf");
    EXPECT_TRUE(assets->texture("Back_btn"));
}

// A budget takes as many files as fit, and an atlas page only as the first
// of a call: with a generous budget, the data files in one call, then one
// call per page; what is loaded is what one file a step loads.
TEST(AssetManagerRealThread, ABudgetTakesTheDataFilesTogetherAndEachPageAlone) {
    TempFolder root;
    writeDataFiles(root.path());
    writeText(root.path() / "particles" / "b.pex", "<particleEmitterConfig/>");
    writePng(root.path() / "x1" / "atlas0.png", 512, 512);
    writeText(root.path() / "x1" / "atlas0.xml",
              "<TextureAtlas><SubTexture name=\"A\" x=\"0\" y=\"0\" width=\"4\" height=\"4\"/></TextureAtlas>");
    writePng(root.path() / "x1" / "Lone.png", 256, 256);

    auto assets = AssetManager::create(1.0f, root.path(), nullptr);
    ASSERT_TRUE(assets);
    // Large enough that the rule about pages ends a call and not the budget.
    const double generous = 30.0;
    EXPECT_TRUE(assets->loadFor(generous));
    // Seven units in all: four data files, b.pex and two pages. A page and its XML count as one,
    // so the first call finishes 5 of 7.
    EXPECT_FLOAT_EQ(assets->progress(), 5.0f / 7.0f);
    EXPECT_TRUE(assets->xml("planszeDodatki") && assets->bytes("appData") && assets->particleConfig("b"));
    // The early request logs a miss, which is captured to keep it out of the test output. It does
    // not block the name: "A" is found once its page has loaded.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(assets->texture("A")) << "the page waits for a call of its own";
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(assets->loadFor(generous));
    EXPECT_FLOAT_EQ(assets->progress(), 6.0f / 7.0f);
    // Returns false together with the last page, not one call later, and stays false from then on.
    EXPECT_FALSE(assets->loadFor(generous));
    EXPECT_TRUE(assets->loaded());
    EXPECT_TRUE(assets->texture("A"));
    EXPECT_TRUE(assets->texture("Lone"));
    EXPECT_FALSE(assets->loadFor(generous)) << "nothing left";
}

// Each file fails in its own way, and one bad file must not stop the others. Looking up "badxml"
// and "outside" also shows that a page with a bad XML is not offered as a single picture under its
// stem.
TEST(AssetManagerErrors, CorruptFilesAreNamedAndLeftOutTheRestLoads) {
    TempFolder root;
    const fs::path dir = root.path() / "x1";
    writeText(dir / "broken.png", "not a png at all");
    writePng(dir / "badxml.png", 8, 8);
    // Cut off inside a tag, so the XML itself cannot be parsed.
    writeText(dir / "badxml.xml", "<TextureAtlas><SubTexture name=\"Lost\" x=\"0\"");
    writePng(dir / "outside.png", 8, 8);
    // The region ends at 6 + 4 = 10, past the 8 px page.
    writeText(dir / "outside.xml",
              "<TextureAtlas><SubTexture name=\"Far\" x=\"6\" y=\"0\" width=\"4\" height=\"4\"/></TextureAtlas>");
    writePng(dir / "notnumber.png", 8, 8);
    // Read only up to the e, x would be 1 and the region would fit (1 + 4 = 5), so this passes
    // only if the whole text must be an integer.
    writeText(dir / "notnumber.xml",
              "<TextureAtlas><SubTexture name=\"Odd\" x=\"1e2\" y=\"0\" width=\"4\" height=\"4\"/></TextureAtlas>");
    // An atlas description without a page of the same stem is reported as well.
    writeText(dir / "orphan.xml", "<TextureAtlas/>");
    writePng(dir / "good.png", 8, 8);
    writeText(dir / "good.xml",
              "<TextureAtlas><SubTexture name=\"Fine\" x=\"0\" y=\"0\" width=\"4\" height=\"4\"/></TextureAtlas>");
    writeText(root.path() / "xmls" / "catalogue.xml", "<a><b></a>");
    writeText(root.path() / "particles" / "smoke.pex", "<<<");

    testing::internal::CaptureStderr();
    auto assets = loadAll(1.0f, root.path());
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(assets);
    for (const char* file : {"broken.png", "badxml.xml", "outside.xml", "notnumber.xml", "orphan.xml",
                             "catalogue.xml", "smoke.pex"})
        EXPECT_NE(err.find(file), std::string::npos) << file << " not named in:\n" << err;
    EXPECT_TRUE(assets->texture("Fine"));
    for (const char* name : {"broken", "badxml", "Lost", "outside", "Far", "Odd"})
        EXPECT_FALSE(assets->texture(name)) << name;
    EXPECT_FALSE(assets->xml("catalogue"));
    EXPECT_FALSE(assets->particleConfig("smoke"));
}

TEST(AssetManagerErrors, MissingRootIsRefusedWithOneLineNamingIt) {
    testing::internal::CaptureStderr();
    auto assets = AssetManager::create(1.0f, "/nonexistent/gizmaro-assets", nullptr);
    const std::string err = testing::internal::GetCapturedStderr();
    // A missing root gives null, not a manager with nothing in it.
    EXPECT_FALSE(assets);
    EXPECT_EQ(err, "asset folder not found: /nonexistent/gizmaro-assets\n");
}

// Extreme coordinates cannot wrap around past the bounds check, and no frame
// asks for more than a page's worth of pixels around its region.
TEST(TextureAtlasBounds, ExtremeCoordinatesAreRefused) {
    // In 32 bits, 2147483647 + 2147483647 wraps to -2 and 2147483000 + 2147483000 to -1296; both
    // would pass a plain check against 64. -2147483648 has no positive counterpart in 32 bits, so
    // negating it would overflow.
    const char* refused[] = {
        R"(x="2147483647" y="0" width="2147483647" height="1")",
        R"(x="0" y="2147483000" width="4" height="2147483000")",
        R"(x="0" y="0" width="4" height="4" frameWidth="2147483647" frameHeight="4")",
        R"(x="0" y="0" width="4" height="4" frameX="-2147483648")",
        R"(x="0" y="0" width="4" height="4" frameY="20000" frameHeight="30000")",
    };
    for (const char* attributes : refused) {
        SCOPED_TRACE(attributes);
        std::string error;
        EXPECT_FALSE(platform::TextureAtlas::parse(
            std::string("<TextureAtlas><SubTexture name=\"a\" ") + attributes + "/></TextureAtlas>", 64, 64, error));
        // The message must name the SubTexture in quotes so that the entry can be found in its
        // atlas.
        EXPECT_NE(error.find("\"a\""), std::string::npos) << error;
    }
    std::string error;
    // The region ends at 60 + 4 = 64, exactly on the page edge, which is allowed. An 8 px frame
    // with frameX -2 leaves 2 px on each side of the picture, and the frame attributes left out do
    // not cause a refusal.
    EXPECT_TRUE(platform::TextureAtlas::parse(
        R"(<TextureAtlas><SubTexture name="a" x="60" y="0" width="4" height="4" frameX="-2" frameWidth="8"/></TextureAtlas>)",
        64, 64, error))
        << error;
}
