#include "elementy/dynamiczne/Pilka_Widok.h"
#include "elementy/grafiki/Balon_start.h"
#include "platform/assets/AssetManager.h"
#include "support/PierwszaPlansza.h"
#include "support/TempStoreDir.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>

namespace {

class BalonStart : public testsupport::PierwszaPlansza {
protected:
    Balon_start* balon() const {
        for (const auto& h : plansza()->dodatki)
            if (auto* b = dynamic_cast<Balon_start*>(h.get())) return b;
        return nullptr;
    }
    Pilka_Widok* pilka() const { return plansza()->bohater(); }
    // Frames until the fall clip stands on the drop frame (at most `limit`).
    int doKlatkiZrzutu(int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            if (balon()->klipWypadania->currentFrame() >= balon()->klatkaZrzutu()) return i;
            klatki(1);
        }
        return -1;
    }
};

// The hero's drawn centre in a texture of the game's art at its scale: the
// middle of its opaque pixels (read from the art itself, since the game keeps
// no pixels of it).
platform::Point srodekRysunku(const std::string& tekstura) {
    const platform::AssetManager& gry = *platform::AssetManager::current();
    auto art = platform::AssetManager::create(gry.textureScale(), gry.root(), nullptr);
    if (!art) return {-1, -1};
    art->loadAll();
    platform::SurfacePtr s = art->pixels(tekstura);
    if (!s) return {-1, -1};
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3] > 128) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    const float k = gry.textureScale();
    return {(x0 + x1 + 1) / 2.0f / k, (y0 + y1 + 1) / 2.0f / k};
}

// At the fall clip's drop frame the ball appears and the simulation drops
// it where the drawing leaves the hero; once per attempt.
TEST_F(BalonStart, TheDropLandsTheBallWhereTheClipLeavesTheHero) {
    uruchom();
    if (HasFatalFailure()) return;
    Balon_start& b = *balon();
    EXPECT_TRUE(pilka()->visible()) << "before the first attempt the ball stays as the board placed it";
    EXPECT_LT(pilka()->y(), -1000) << "far above the board, out of sight";
    const platform::Point narysowany = srodekRysunku("Robot_wypadanie_00" + std::to_string(Balon_start::kKlatkaZrzutu));
    EXPECT_NEAR(narysowany.x, Balon_start::kBohaterNaKlatceZrzutu[0], 1.0) << "the art draws him there";
    EXPECT_NEAR(narysowany.y, Balon_start::kBohaterNaKlatceZrzutu[1], 1.0);

    plansza()->startGry();
    EXPECT_FALSE(pilka()->visible());
    EXPECT_TRUE(b.klipWypadania->isPlaying());
    EXPECT_FALSE(b.rekaMachanie->visible());
    EXPECT_FALSE(b.mruganie->visible());
    ASSERT_GT(doKlatkiZrzutu(), 0);
    EXPECT_EQ(b.klatkaZrzutu(), Balon_start::kKlatkaZrzutu);
    // The frame the clip reached its drop frame showed the ball and sent the drop.
    EXPECT_TRUE(pilka()->visible());
    EXPECT_FALSE(b.sprawdzanie()) << "one drop per attempt";
    const platform::Point bohater = plansza()->globalToLocal(b.klipWypadania->localToGlobal(narysowany));
    EXPECT_NEAR(bohater.x, 258, 0.5);
    EXPECT_NEAR(bohater.y, Balon_start::kWysokoscZrzutu + b.y(), 0.5);
    // The positions of the steps before the drop still arrive (off the board), then the dropped ball.
    int i = 0;
    while (pilka()->y() < 0 && i++ < 5) klatki(1);
    EXPECT_NEAR(pilka()->x(), bohater.x, 1.0);
    EXPECT_GE(pilka()->y(), bohater.y);
    EXPECT_LT(pilka()->y(), bohater.y + 8) << "a frame of the fall at 220 px/s";
}

// A reset puts the hero back in the basket and keeps the ball hidden until
// the next drop, also through the return of the views; an attempt stopped
// before the drop frame drops nothing, and the next start falls from frame 0.
TEST_F(BalonStart, AResetPutsTheHeroBackAndTheBallWaitsForTheNextDrop) {
    uruchom();
    if (HasFatalFailure()) return;
    Balon_start& b = *balon();
    plansza()->startGry();
    ASSERT_GT(doKlatkiZrzutu(), 0);
    klatki(30);
    ASSERT_TRUE(pilka()->visible());
    plansza()->stopGry();
    for (int i = 0; i < 70; ++i) {
        klatki(1);
        ASSERT_FALSE(pilka()->visible()) << "frame " << i << " of the reset";
    }
    EXPECT_EQ(b.klipWypadania->currentFrame(), 0);
    EXPECT_FALSE(b.klipWypadania->isPlaying());
    EXPECT_TRUE(b.rekaMachanie->visible() && b.rekaMachanie->isPlaying());
    EXPECT_TRUE(b.mruganie->visible() && b.mruganie->isPlaying());
    EXPECT_TRUE(b.sprawdzanie());

    sekundy(1);
    plansza()->startGry();
    sekundy(1);
    plansza()->stopGry();
    sekundy(2);
    EXPECT_FALSE(pilka()->visible()) << "stopped before the drop frame: nothing dropped";
    EXPECT_EQ(b.klipWypadania->currentFrame(), 0);
    sekundy(1);
    plansza()->startGry();
    EXPECT_GT(doKlatkiZrzutu(), 120) << "the fall plays from its first frame again";
    klatki(1);
    EXPECT_TRUE(pilka()->visible());
}

// The drop goes only into a running attempt: the fall clip past its drop
// frame while no attempt runs (a stop whose reset has not come back yet)
// shows and drops nothing.
TEST_F(BalonStart, NoDropOutsideARunningAttempt) {
    uruchom();
    if (HasFatalFailure()) return;
    Balon_start& b = *balon();
    pilka()->setVisible(false);
    b.klipWypadania->setCurrentFrame(b.klatkaZrzutu() + 1);
    klatki(3);
    EXPECT_FALSE(pilka()->visible());
    EXPECT_TRUE(b.sprawdzanie()) << "still armed for the next attempt";
}

// The balloon bobs between y -40 and 0, 3 s each way, through attempts and
// resets; stopped, it stands still and drops nothing.
TEST_F(BalonStart, BobsUntilStoppedThenStandsStill) {
    uruchom();
    if (HasFatalFailure()) return;
    Balon_start& b = *balon();
    float najnizej = std::numeric_limits<float>::max(), najwyzej = -najnizej;
    for (int i = 0; i < 8 * 60; ++i) {
        klatki(1);
        najnizej = std::min(najnizej, b.y());
        najwyzej = std::max(najwyzej, b.y());
    }
    EXPECT_NEAR(najnizej, -40, 0.5);
    EXPECT_NEAR(najwyzej, 0, 0.5);
    b.stop();
    const float y = b.y();
    plansza()->startGry();
    sekundy(3);
    EXPECT_FLOAT_EQ(b.y(), y);
    EXPECT_FALSE(pilka()->visible()) << "stopped: no drop";
}

// Dropped by the balloon onto the board with no force placed, the ball
// does not reach the hole.
TEST_F(BalonStart, TheFirstBoardIsNotWonWithNoForcePlaced) {
    uruchom();
    if (HasFatalFailure()) return;
    plansza()->startGry();
    for (int i = 0; i < 1200 && !Plansza::planszaUkonczona; ++i) klatki(1);
    EXPECT_TRUE(pilka()->visible()) << "the drop came";
    EXPECT_FALSE(Plansza::planszaUkonczona);
}

// A fall clip shorter than the drop frame drops at its last frame.
class BalonStartKrotkiKlip : public testsupport::TempStoreDir {};

TEST_F(BalonStartKrotkiKlip, DropsAtTheLastFrameOfAShortClip) {
    namespace fs = std::filesystem;
    const fs::path root = dir / "assets";
    for (const char* folder : {"x1", "x1.2", "x1.6", "xmls", "particles", "sounds", "fonts"})
        fs::create_directories(root / folder);
    SDL_Surface* px = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    for (int i = 0; i < 40; ++i) {
        char nazwa[64];
        std::snprintf(nazwa, sizeof nazwa, "Robot_wypadanie_%04d.png", i);
        ASSERT_EQ(IMG_SavePNG(px, (root / "x1" / nazwa).string().c_str()), 0);
    }
    SDL_FreeSurface(px);
    auto assets = platform::AssetManager::create(1.0f, root, nullptr);
    ASSERT_TRUE(assets);
    assets->loadAll();
    platform::AssetManager::setCurrent(assets.get());
    testing::internal::CaptureStderr();  // the balloon's other pictures are missing here
    {
        Balon_start b;
        EXPECT_EQ(b.klipWypadania->numFrames(), 40);
        EXPECT_EQ(b.klatkaZrzutu(), 39);
    }
    testing::internal::GetCapturedStderr();
    platform::AssetManager::setCurrent(nullptr);
}

}  // namespace
