/*
 * Checks that the application draws a frame when the picture changes and skips it otherwise. The
 * fixture builds a small stage and runs it until it is idle; a test then changes something, runs
 * frames and reads how far the count of drawn frames has moved. Setters, animations on the main
 * juggler, window events and stopped rendering are each tried this way. The last test reads pixels
 * back on a skipped frame. The juggler is shared between tests, so it is purged before the
 * application goes.
 */
#include "platform/app/Application.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Redraw.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Juggler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A headless application with a stage of shown, hidden and clipped objects,
// run until nothing is left to draw.
class Redrawing : public ::testing::Test {
protected:
    void SetUp() override {
        AppConfig config;
        config.headless = true;
        app = std::make_unique<Application>(config);
        ASSERT_TRUE(app->ok());
        red = texture(0xff0000ff);
        blue = texture(0x0000ffff);
        root = app->stage().addChild(std::make_unique<Sprite>());
        quad = root->addChild(std::make_unique<Quad>(100.0f, 100.0f, 0x00ff00));
        hidden = root->addChild(std::make_unique<Quad>(50.0f, 50.0f, 0xff00ff));
        hidden->setVisible(false);
        clipped = root->addChild(std::make_unique<Image>(red));
        // The image and its mask lie at the same place, so the 4 x 4 mask cuts into the 8 x 8
        // picture. The mask is itself invisible, yet moving it alters what the image shows.
        clipped->setPosition(200, 0);
        mask = root->addChild(std::make_unique<Quad>(4.0f, 4.0f));
        mask->setPosition(200, 0);
        mask->setVisible(false);
        clipped->setMask(mask);
        text = root->addChild(std::make_unique<TextField>(100.0f, 20.0f, "text", "none", 12.0f));
        text->setY(300);
        button = root->addChild(std::make_unique<Button>(blue));
        button->setPosition(400, 0);
        // Building the stage causes drawing of its own. Letting that pass here means a test counts
        // only what its own change brings.
        settle();
    }
    void TearDown() override {
        // The juggler outlives this fixture and its animations refer to objects on the stage, so
        // they are dropped while those objects still exist.
        Juggler::main().purge();
        app.reset();
    }

    // Makes a plain 8 x 8 texture. The colour is packed as red, green, blue, alpha from the high
    // byte down, matching the surface format, so 0xff0000ff is opaque red.
    TextureRef texture(Uint32 rgba) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA8888);
        SDL_FillRect(s, nullptr, rgba);
        auto page = TexturePage::fromSurface(app->renderer(), s, 1.0f, "fixture");
        // The page has been built from the surface by now, and the surface is still this
        // function's to free.
        SDL_FreeSurface(s);
        return Texture::whole(page, "fixture");
    }
    void settle() {
        for (int i = 0; i < 3; ++i) app->runFrame();
    }
    // Frames drawn over the next `n` frames.
    long drawnIn(int n) {
        // The counter runs for the application's whole life, so only the difference tells about
        // these frames.
        const long before = app->framesDrawn();
        for (int i = 0; i < n; ++i) app->runFrame();
        return app->framesDrawn() - before;
    }

    // Owns the stage and through it the objects below. The raw pointers only observe and must not
    // be used once the application is reset.
    std::unique_ptr<Application> app;
    TextureRef red, blue;
    Sprite* root = nullptr;
    Quad* quad = nullptr;
    Quad* hidden = nullptr;
    Image* clipped = nullptr;
    Quad* mask = nullptr;
    TextField* text = nullptr;
    Button* button = nullptr;
};

// One change on a settled stage: the next frame is drawn exactly when the
// change can show.
TEST_F(Redrawing, AFrameIsDrawnOnlyWhenWhatShowsChanged) {
    // A change to try on the stage, and whether the next frame must be drawn because of it.
    struct Case {
        const char* what;
        std::function<void()> change;
        bool drawn;
    };
    // The cases share one stage and run in order, each starting from what the earlier ones left.
    // The quad stays invisible from the row "hidden" on, yet reordering it still counts as a
    // change. No row after "a child destroyed" uses the destroyed quad, and a new row must keep to
    // that.
    const std::vector<Case> cases = {
        {"nothing", [] {}, false},
        {"x set to its own value", [&] { quad->setX(quad->x()); }, false},
        {"x", [&] { quad->setX(quad->x() + 1); }, true},
        {"y", [&] { quad->setPosition(quad->x(), quad->y() + 1); }, true},
        {"rotation", [&] { quad->setRotation(0.5f); }, true},
        {"scale", [&] { quad->setScale(1.5f); }, true},
        {"width", [&] { quad->setWidth(120); }, true},
        {"pivot", [&] { quad->setPivot(3, 3); }, true},
        {"colour", [&] { quad->setColor(0x123456); }, true},
        {"size", [&] { quad->setSize(90, 90); }, true},
        {"alpha", [&] { quad->setAlpha(0.5f); }, true},
        {"hidden", [&] { quad->setVisible(false); }, true},
        {"a hidden quad moved", [&] { hidden->setX(40); }, false},
        {"a hidden quad recoloured", [&] { hidden->setColor(0x000000); }, false},
        {"a hidden quad shown", [&] { hidden->setVisible(true); }, true},
        {"a hidden mask moved", [&] { mask->setX(201); }, true},
        {"a texture", [&] { clipped->setTexture(blue); }, true},
        {"the same texture", [&] { clipped->setTexture(clipped->texture()); }, false},
        {"a child added", [&] { root->addChild(std::make_unique<Quad>(5.0f, 5.0f)); }, true},
        {"a child destroyed", [&] { hidden->destroy(); }, true},
        {"children reordered", [&] { root->setChildIndex(quad, 3); }, true},
        {"children swapped", [&] { root->swapChildren(quad, text); }, true},
        {"text", [&] { text->setText("other"); }, true},
        {"the same text", [&] { text->setText(text->text()); }, false},
        {"a button disabled", [&] { button->setEnabled(false); }, true},
        {"a button pressed", [&] { app->stage().touch(0, TouchPhase::Began, {402, 2}); }, true},
        {"the stage colour", [&] { app->stage().setColor(0x0000ff); }, true},
        {"the viewport", [&] { app->stage().setViewport({0, 0, 400, 240}); }, true},
        {"a delayed call that changes nothing", [] { Juggler::main().delayedCall(0, [] {}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // The first frame must react to the change. The five after it must stay undrawn, which
        // catches a change that keeps the stage marked as altered.
        EXPECT_EQ(drawnIn(1), c.drawn ? 1 : 0);
        EXPECT_EQ(drawnIn(5), 0) << "and nothing after";
    }
}

TEST_F(Redrawing, AnimationsAreDrawnWhileTheyMove) {
    // A tween: every frame of its half second, then nothing.
    Juggler::main().tween(*quad, 0.5).x(300);
    // Half a second is 30 frames at 60 a second. x moves on each of them, so none may be skipped.
    EXPECT_EQ(drawnIn(30), 30);
    EXPECT_EQ(drawnIn(30), 0);

    // A clip of 4 pictures at 15 a second: drawn when its picture changes.
    auto* clip = root->addChild(std::make_unique<MovieClip>(std::vector<TextureRef>{red, blue, red, blue}, 15.0f));
    Juggler::main().add(*clip);
    // Adding the clip is a change in itself, so its first frame is run before counting begins.
    drawnIn(1);
    // 60 frames are one second, in which 15 pictures pass, one every four frames. Red and blue
    // alternate, so every step really changes the texture; setting the same texture again would
    // draw nothing.
    EXPECT_EQ(drawnIn(60), 15);
    // Hidden, it steps on unseen.
    clip->setVisible(false);
    // The act of hiding is visible and takes one frame, after which the clip may step without
    // drawing.
    EXPECT_EQ(drawnIn(1), 1);
    EXPECT_EQ(drawnIn(60), 0);
    EXPECT_NE(clip->currentFrame(), 0);
}

TEST_F(Redrawing, AParticleSystemIsDrawnWhileItHasParticles) {
    // Particles live 0.5 seconds, give or take 0.2, so none should outlast 0.7 seconds. That
    // bounds how long the loop further down has to run.
    const std::string pex = R"(<particleEmitterConfig><texture name="spark"/><speed value="100"/>
        <particleLifeSpan value="0.5"/><particleLifespanVariance value="0.2"/><maxParticles value="20"/>
        <startParticleSize value="8"/><finishParticleSize value="4"/><duration value="-1"/></particleEmitterConfig>)";
    auto config = ParticleConfig::parse(pex, "sparks");
    ASSERT_TRUE(config);
    // The texture lookup ignores the name it is given and hands back the red fixture texture, so
    // no file is needed.
    auto* sparks = root->addChild(std::make_unique<ParticleSystem>(*config, [&](const std::string&) { return red; }));
    Juggler::main().add(*sparks);
    EXPECT_EQ(drawnIn(1), 1);
    EXPECT_EQ(drawnIn(30), 0) << "not emitting yet";
    // 0.3 seconds of emission plus at most 0.7 of life is about one second, or 60 frames. The 120
    // frames below leave ample time for the system to empty.
    sparks->emit(0.3);
    int withParticles = 0;
    for (int i = 0; i < 120; ++i) {
        // The number is taken on both sides of the frame because the frame in which the last
        // particle dies must be drawn too, to remove it from the picture: before is true, after is
        // false, and one drawn frame is expected.
        const bool before = sparks->numParticles() > 0;
        const long drawn = drawnIn(1);
        const bool after = sparks->numParticles() > 0;
        withParticles += after;
        EXPECT_EQ(drawn, before || after ? 1 : 0) << "frame " << i;
    }
    // Without this, a system that never emitted would pass the loop with nothing drawn at all.
    EXPECT_GT(withParticles, 20);
    EXPECT_EQ(sparks->numParticles(), 0);
}

TEST_F(Redrawing, TheWindowShownOrExposedIsDrawnAgain) {
    for (Uint8 event : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN}) {
        SCOPED_TRACE(static_cast<int>(event));
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        // The event has to name this application's window, as an event from the real window would.
        e.window.windowID = SDL_GetWindowID(app->window());
        // SDL copies the event into its queue, so the local may go out of scope before a frame
        // handles it.
        SDL_PushEvent(&e);
        EXPECT_EQ(drawnIn(1), 1);
        EXPECT_EQ(drawnIn(3), 0);
    }
    // Rendering stopped: a change waits, and is drawn when it starts again.
    app->setRendering(false);
    // The quad stands at x 0, so 7 is a real change and not a repeat of the same value.
    quad->setX(7);
    EXPECT_EQ(drawnIn(3), 0);
    app->setRendering(true);
    // One frame catches up with the waiting change, however many were held back.
    EXPECT_EQ(drawnIn(1), 1);
    EXPECT_EQ(drawnIn(3), 0);
}

// Headless, the pixels read on a frame that was not drawn are the frame the
// window shows: the last one drawn.
TEST_F(Redrawing, PixelsReadOnAFrameNotDrawnShowTheLastFrameDrawn) {
    // Runs one frame with a hook that copies the window's pixels, and returns how many frames were
    // drawn along with the copy. The hook refers to a local vector, so it is removed before the
    // lambda returns.
    auto read = [&] {
        std::vector<Uint32> pixels(800 * 480);
        app->setAfterDraw([&] {
            SDL_RenderReadPixels(app->renderer(), nullptr, SDL_PIXELFORMAT_RGBA8888, pixels.data(), 800 * 4);
        });
        const long drawn = drawnIn(1);
        app->setAfterDraw(nullptr);
        return std::make_pair(drawn, pixels);
    };
    quad->setColor(0x336699);
    const auto [drawnFirst, shown] = read();
    ASSERT_EQ(drawnFirst, 1);
    // Row 10, column 10 of a picture 800 across lies inside the 100 x 100 quad. The value is the
    // quad's colour with full alpha in the low byte.
    EXPECT_EQ(shown[10 * 800 + 10], 0x336699ffu);
    const auto [drawnLater, later] = read();
    EXPECT_EQ(drawnLater, 0);
    // The vector starts out as zeros, so equality also shows that the hook ran on the frame that
    // was not drawn.
    EXPECT_EQ(later, shown);
}

}  // namespace
