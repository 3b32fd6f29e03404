/*
 * Draws small scenes and checks the pixels read back, the number of draw calls and the warnings
 * written to stderr. The fixture calls the stage's renderFrame itself instead of running
 * application frames, then copies the output into pixels_, which at and expectColour read. A test
 * therefore builds its scene, calls draw, and only then looks at colours. Objects are placed apart
 * so that one drawing can answer several questions. Fonts come from a temporary folder made for
 * the process.
 */
#include "platform/app/Application.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace platform;

namespace {

// Rotations are in radians, so half of this is a quarter turn.
constexpr float halfTurn = 3.14159265f;

struct Rgb {
    int r, g, b;
};

// A headless application whose stage is drawn and read back without presenting.
class Drawn : public ::testing::Test {
protected:
    void SetUp() override {
        AppConfig config;
        config.headless = true;
        // The folder is already there: the initialiser of fontDir_ ran when the fixture was
        // constructed, before SetUp.
        config.fontFolder = fontDir_.string();
        app_ = std::make_unique<Application>(config);
        ASSERT_TRUE(app_->ok());
    }
    void TearDown() override {
        // The application goes first, so nothing uses the font folder when it is deleted. The
        // error code keeps a failed deletion from throwing.
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(fontDir_, ec);
    }

    Stage& stage() { return app_->stage(); }

    // Renders the stage and replaces pixels_ with the result, four bytes a pixel. It returns void
    // because ASSERT_EQ needs that in order to leave early.
    void draw() {
        stage().renderFrame(app_->renderSupport());
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(app_->renderer(), &w, &h);
        width_ = w;
        pixels_.assign(static_cast<size_t>(w) * h * 4, 0);
        // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any machine, which is
        // the order at relies on.
        ASSERT_EQ(SDL_RenderReadPixels(app_->renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(), w * 4), 0);
    }
    Rgb at(int x, int y) const {
        // In a picture 800 across, (10, 2) starts at byte (1600 + 10) * 4 = 6440. draw must have
        // run, and the point must lie inside the picture.
        const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }
    // The small tolerance allows for rounding when colours are scaled and blended.
    void expectColour(int x, int y, Rgb want, int tolerance = 2) const {
        const Rgb got = at(x, y);
        EXPECT_NEAR(got.r, want.r, tolerance) << "at " << x << "," << y;
        EXPECT_NEAR(got.g, want.g, tolerance) << "at " << x << "," << y;
        EXPECT_NEAR(got.b, want.b, tolerance) << "at " << x << "," << y;
    }

    // A 20x10 page: left half opaque white, right half opaque blue.
    std::shared_ptr<TexturePage> twoTonePage() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x) {
                // Rows are stepped by pitch, since a surface may pad its rows beyond 20 * 4 bytes.
                auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
                const bool left = x < 10;
                p[0] = left ? 255 : 0, p[1] = left ? 255 : 0, p[2] = 255, p[3] = 255;
            }
        auto page = TexturePage::fromSurface(app_->renderer(), s, 1.0f, "two-tone");
        SDL_FreeSurface(s);
        return page;
    }

    static std::filesystem::path makeFontDir() {
        // The process id keeps test runs that go on at the same time out of each other's folder.
        auto dir = std::filesystem::temp_directory_path() /
                   ("gizmaro-render-test-fonts-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        std::error_code ec;
        // With the error code, a machine lacking this font does not throw here. The folder is then
        // left without it, and only tests that look for drawn text are affected.
        std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", dir / "DejaVuSans.ttf",
                                   std::filesystem::copy_options::skip_existing, ec);
        return dir;
    }

    std::filesystem::path fontDir_ = makeFontDir();
    std::unique_ptr<Application> app_;
    std::vector<Uint8> pixels_;
    int width_ = 0;
};

}  // namespace

TEST_F(Drawn, QuadsImagesTintRotationTrimAndMask) {
    auto page = twoTonePage();
    ASSERT_TRUE(page);
    auto* red = stage().addChild(std::make_unique<Quad>(100.0f, 50.0f, 0xFF0000));
    red->setPosition(10, 10);

    // Rotated a quarter turn and tinted green: white turns green, blue turns black.
    auto* img = stage().addChild(std::make_unique<Image>(Texture::whole(page, "two-tone")));
    // The rotation is about the image's own corner, which stays at (300, 100) while the picture
    // swings down and to the left.
    img->setPosition(300, 100);
    img->setScale(4);
    img->setRotation(halfTurn / 2);
    img->setColor(0x00FF00);

    auto* grey = stage().addChild(std::make_unique<Quad>(40.0f, 40.0f, 0xFFFFFF));
    grey->setPosition(500, 10);
    grey->setAlpha(0.5f);

    // Trimmed: the white 10x10 region sits 10 right and 5 down in a 30x20 frame.
    auto trimmed = std::make_shared<Texture>();
    // Fills in by hand a texture whose transparent margin was cut away. The negative offsets say
    // how far the kept region lies inside the frame.
    trimmed->page = page;
    trimmed->name = "trimmed";
    trimmed->region = {0, 0, 10, 10};
    trimmed->frameX = -10;
    trimmed->frameY = -5;
    trimmed->frameWidth = 30;
    trimmed->frameHeight = 20;
    auto* trim = stage().addChild(std::make_unique<Image>(trimmed));
    trim->setPosition(600, 300);

    auto* yellow = stage().addChild(std::make_unique<Quad>(100.0f, 100.0f, 0xFFFF00));
    yellow->setPosition(600, 100);
    // The mask is never added to the stage and yellow only gets its address, so it has to live
    // until the last draw of this test.
    Quad window(50, 100);
    window.setPosition(600, 100);
    yellow->setMask(&window);

    draw();
    expectColour(60, 35, {255, 0, 0});
    expectColour(5, 5, {0, 0, 0});
    // Local (x, y) -> stage (300 - 4y, 100 + 4x).
    expectColour(280, 120, {0, 255, 0});
    // This is local (15, 5), in the blue half. Tinting multiplies the channels, and blue has no
    // green to keep.
    expectColour(280, 160, {0, 0, 0});
    // Local y would be (300 - 250) / 4 = 12.5, outside the 10 rows of the picture, so the
    // background shows.
    expectColour(250, 120, {0, 0, 0});
    // White at half alpha over black comes to about 127.5 in each channel.
    expectColour(520, 30, {128, 128, 128}, 3);
    // Point (12, 7) of the frame is inside the region, which covers 10 to 20 across and 5 to 15
    // down. The next two points, (5, 2) and (21, 7), fall in the margin.
    expectColour(612, 307, {255, 255, 255});
    expectColour(605, 302, {0, 0, 0});
    expectColour(621, 307, {0, 0, 0});
    // The width is that of the frame, not of the 10 pixels kept, so trimming does not alter
    // layout.
    EXPECT_FLOAT_EQ(trim->width(), 30);
    // The mask covers x from 600 to 650, so 625 shows and 675 is cut away.
    expectColour(625, 150, {255, 255, 0});
    expectColour(675, 150, {0, 0, 0});

    // The viewport maps stage units to window pixels.
    stage().setViewport({100, 0, 400, 240});
    draw();
    // The 800 x 480 stage is halved and moved right by 100. The red quad, from 10 to 110, now
    // covers 105 to 155, so 130 is inside and 160 outside.
    expectColour(100 + 30, 17, {255, 0, 0});
    expectColour(100 + 60, 17, {0, 0, 0});
}

TEST_F(Drawn, ConsecutiveQuadsOfOnePageShareOneCall) {
    auto page = twoTonePage();
    auto tex = Texture::whole(page, "two-tone");
    for (int i = 0; i < 3; ++i) stage().addChild(std::make_unique<Image>(tex))->setX(i * 30.0f);
    draw();
    // The three images stay separate objects, yet one page lets them go out together.
    EXPECT_EQ(app_->renderSupport().drawCalls(), 1);
    stage().addChildAt(std::make_unique<Quad>(5.0f, 5.0f), 1);  // another "page" in between
    draw();
    // The order is now image, quad, image, image. The quad splits the run, and the last two images
    // still share a call, which makes three.
    EXPECT_EQ(app_->renderSupport().drawCalls(), 3);
}

// A texture made from CPU pixels draws them and keeps no copy of them.
TEST_F(Drawn, TexturesFromPixelsDrawThemAndKeepNoCopy) {
    Pixels p;
    p.width = 20;
    p.height = 10;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool left = x < 10;
            p.rgba.insert(p.rgba.end(), {Uint8(left ? 255 : 0), Uint8(left ? 255 : 0), 255, 255});
        }
    // Both refusals below may write a message; capturing stderr keeps it out of the test's output.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(textureFromPixels(nullptr, p, 1.0f, "no renderer"));
    Pixels krotkie = p;
    // 20 x 10 pixels need 800 bytes, so 40 cannot fill the stated size.
    krotkie.rgba.resize(40);
    EXPECT_FALSE(textureFromPixels(app_->renderer(), krotkie, 1.0f, "short"));
    testing::internal::GetCapturedStderr();

    const TextureRef t = textureFromPixels(app_->renderer(), p, 2.0f, "two-tone");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->page->pixels(), nullptr);
    // At 2 pixels to a unit, the 20 x 10 picture measures 10 x 5 units.
    EXPECT_FLOAT_EQ(t->width(), 10);
    EXPECT_FLOAT_EQ(t->height(), 5);
    stage().addChild(std::make_unique<Image>(t))->setScale(4);
    draw();
    // Scaled by 4, the image covers 40 x 20 on the stage: white up to x 20, blue beyond, and
    // nothing at y 25.
    expectColour(10, 10, {255, 255, 255});
    expectColour(30, 10, {0, 0, 255});
    expectColour(10, 25, {0, 0, 0});
}

TEST_F(Drawn, TextureNotOnTheGpuIsReportedOnceAndDrawsNothing) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    // Opaque white would stand out at (20, 20) if the picture were drawn after all.
    SDL_FillRect(s, nullptr, 0xFFFFFFFF);
    auto page = std::make_shared<TexturePage>(nullptr, s, 1.0f);  // CPU pixels only
    auto* img = stage().addChild(std::make_unique<Image>(Texture::whole(page, "lost_picture")));
    img->setScale(10);
    testing::internal::CaptureStderr();
    // Two frames are drawn so that a warning given on every frame would show up twice.
    draw();
    draw();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("lost_picture"), std::string::npos);
    // The first and last occurrence coincide only when the name was written exactly once.
    EXPECT_EQ(err.find("lost_picture"), err.rfind("lost_picture"));
    expectColour(20, 20, {0, 0, 0});
}

TEST_F(Drawn, TextRendersInItsColourAndOnlyAgainWhenTextOrSizeChanges) {
    stage().setColor(0x000000);
    auto* text = stage().addChild(
        std::make_unique<TextField>(400.0f, 100.0f, "Gizmaro", "DejaVuSans", 40.0f, 0xFF0000));
    text->setPosition(100, 100);
    draw();
    // Clear red is counted as text. Dark, smoothed edge pixels count as neither, while any
    // noticeable green or blue is a wrong colour.
    int reddish = 0, other = 0;
    for (int y = 100; y < 200; ++y)
        for (int x = 100; x < 500; ++x) {
            const Rgb c = at(x, y);
            if (c.r > 128 && c.g < 40 && c.b < 40) ++reddish;
            else if (c.g > 40 || c.b > 40) ++other;
        }
    EXPECT_GT(reddish, 200);
    EXPECT_EQ(other, 0);
    const Rectangle tb = text->textBounds();
    // The box is 400 wide and placed at x 100, yet the centre expected is 200, so the bounds are
    // measured from the box and not from the stage.
    EXPECT_NEAR(tb.x + tb.width / 2, 200, 1);  // centred in the box
    EXPECT_EQ(text->renderCount(), 1);

    // Colour, alignment and an identical string can be applied without making the text's picture
    // again.
    text->setColor(0x00FF00);
    text->setHAlign(HAlign::Left);
    text->setText("Gizmaro");
    draw();
    EXPECT_EQ(text->renderCount(), 1);
    text->setText("Gizmaro!");
    draw();
    text->setFontSize(20);
    draw();
    // Once at first, once for the new string and once for the new size.
    EXPECT_EQ(text->renderCount(), 3);

    testing::internal::CaptureStderr();
    text->setFontName("NoSuchFont");
    draw();
    draw();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("NoSuchFont"), std::string::npos);
    EXPECT_EQ(err.find("NoSuchFont"), err.rfind("NoSuchFont"));
    expectColour(150, 150, {0, 0, 0});
}
