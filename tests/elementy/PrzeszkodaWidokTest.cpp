/*
 * Checks the base view of an obstacle on its own, without a board: its hit and destroy sounds, its
 * hook picture, its resting pose, its return after destruction and its link to the animation
 * clock. Sounds go through the real sound manager into fake sounds that write to the fixture's
 * zagrane list, and pictures come from test textures of known size, which the expected pivots and
 * radius follow from. The sound manager, the store of destroyed views and the juggler are shared
 * by the process, so the tests clear what they use.
 */
#include "TeksturyTestowe.h"

#include "elementy/Przeszkoda_Widok.h"
#include "managers/GameSound.h"
#include "managers/SoundManager.h"
#include "managers/ManagerPrzeszkod.h"
#include "platform/display/MovieClip.h"
#include "platform/tween/Juggler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <functional>
#include <vector>

namespace {

// Plays nothing and just remembers its volume, so the manager has a channel to hold after a
// playback.
struct Kanal : IKanal {
    void stop() override {}
    void setVolume(double v) override { glosnosc = v; }
    double volume() const override { return glosnosc; }
    double positionMs() const override { return 0; }
    double glosnosc = 0;
};

// Records every playback as (id, volume).
struct Dzwiek : IDzwiek {
    // Keeps a reference to the caller's list, which must therefore outlive every sound made with
    // it.
    Dzwiek(std::string id, std::vector<std::pair<std::string, double>>& zagrane)
        : id(std::move(id)), zagrane(zagrane) {}
    std::shared_ptr<IKanal> play(double volume, int, std::function<void()>) override {
        zagrane.emplace_back(id, volume);
        auto k = std::make_shared<Kanal>();
        k->glosnosc = volume;
        return k;
    }
    std::string id;
    std::vector<std::pair<std::string, double>>& zagrane;
};

class PrzeszkodaWidokTest : public ::testing::Test {
protected:
    void SetUp() override { zarejestruj(); }
    // The manager outlives the fixture, and its sounds refer to the zagrane member, so they must
    // be forgotten before that member is destroyed.
    void TearDown() override { dzwieki.zapomnij(); }

    // A fresh sound manager knowing the sounds "a", "b" and "trzask".
    void zarejestruj() {
        // Both the sounds and the log start afresh, which lets one test call this between cases
        // and still expect exactly one playback in each.
        dzwieki.zapomnij();
        zagrane.clear();
        for (const char* id : {"a", "b", "trzask"})
            dzwieki.addSound(id, GameSound(std::make_shared<Dzwiek>(id, zagrane)));
    }

    SoundManager& dzwieki = SoundManager::instance();
    std::vector<std::pair<std::string, double>> zagrane;
    TeksturyTestowe tekstury{
        {{"zaczep", 10, 8}, {"zaczep_brazowy", 12, 8}, {"zaczep_niebieski", 14, 8}, {"skrzynka", 40, 30}}};
};

}  // namespace

TEST_F(PrzeszkodaWidokTest, HitSoundsAboveHalfAtVolumeByStrengthAndTheDestroySound) {
    // The volume is 0.8 * force / 30, so 30 gives 0.8 and 60 gives 1.6, with no cap at 1. A force
    // of exactly 0.5 is silent, as are negative and NaN forces. The random number picks from the
    // two sounds: 0 gives "a", while 0.5 and 0.99 give "b".
    const struct {
        double sila;
        double los;  // the sound manager's random number
        const char* id;
        double glosnosc;
    } przypadki[] = {
        {0.5, 0, nullptr, 0}, {0.51, 0, "a", 0.8 * 0.51 / 30},
        {60, 0.99, "b", 1.6}, {30, 0.5, "b", 0.8},
        {-3, 0, nullptr, 0},  {NAN, 0, nullptr, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.sila);
        zarejestruj();
        // Captured by value because the function stays in the shared manager after this turn of
        // the loop has ended.
        dzwieki.losuj = [los = p.los] { return los; };
        Przeszkoda_Widok widok(1, 0, 0, 0, 1);
        widok.dzwiekiUderzen = {"a", "b"};
        widok.takeHit(p.sila);
        if (!p.id) {
            EXPECT_TRUE(zagrane.empty());
            continue;
        }
        ASSERT_EQ(zagrane.size(), 1u);
        EXPECT_EQ(zagrane[0].first, p.id);
        EXPECT_EQ(widok.dzwiekUderzenia, p.id);
        EXPECT_DOUBLE_EQ(zagrane[0].second, p.glosnosc);
    }

    // Silent kinds stay silent; a destroy sound plays at a fifth of the volume.
    zarejestruj();
    Przeszkoda_Widok cichy(2, 0, 0, 0, 1);
    cichy.takeHit(60);
    cichy.destroy();
    EXPECT_TRUE(zagrane.empty());
    cichy.dzwiekZniszczenia = "trzask";
    cichy.destroy();
    ASSERT_EQ(zagrane.size(), 1u);
    EXPECT_EQ(zagrane[0].first, "trzask");
    EXPECT_DOUBLE_EQ(zagrane[0].second, 0.8 / 5);
}

TEST_F(PrzeszkodaWidokTest, HookPicturesTakeTheColourForGoodAndOnlyTheNewestHides) {
    Przeszkoda_Widok widok(1, 50, 60, 0.5, 1);
    widok.przesuniecieDlaGrafiki = Wek2(1, 2);
    widok.katZaczepu = 90;

    widok.wlaczZaczep();
    platform::Image* pierwszy = widok.zaczepImg;
    ASSERT_NE(pierwszy, nullptr);
    EXPECT_EQ(pierwszy->texture()->name, "zaczep");
    // The picture is a child of the view, so the view's own place (50, 60) does not enter: x is 0
    // + 1 and y is -30 + 2 = -28, the default hook point plus the offset. The pivot is the middle
    // of the 10-wide texture's top edge, and the 90 degrees of katZaczepu become pi / 2 radians.
    EXPECT_FLOAT_EQ(pierwszy->x(), 1);
    EXPECT_FLOAT_EQ(pierwszy->y(), -28);
    EXPECT_FLOAT_EQ(pierwszy->pivotX(), 5);
    EXPECT_FLOAT_EQ(pierwszy->pivotY(), 0);
    EXPECT_NEAR(pierwszy->rotation(), M_PI / 2, 1e-6);

    widok.wlaczZaczep(0, "brazowy");
    platform::Image* drugi = widok.zaczepImg;
    EXPECT_EQ(drugi->texture()->name, "zaczep_brazowy");
    // Called without a colour, it keeps the last one given, here brown; only another colour
    // replaces it.
    widok.wlaczZaczep();
    EXPECT_EQ(widok.zaczepImg->texture()->name, "zaczep_brazowy");
    widok.wlaczZaczep(0, "niebieski");
    EXPECT_EQ(widok.zaczepImg->texture()->name, "zaczep_niebieski");

    widok.ukryjZaczep();
    EXPECT_FALSE(widok.zaczepImg->visible());
    // Each call to wlaczZaczep adds a picture and leaves the earlier ones in place; zaczepImg
    // points to the newest, which is the one that hiding, showing and turning act on.
    EXPECT_TRUE(pierwszy->visible());
    EXPECT_TRUE(drugi->visible());
    widok.zapalZaczep();
    EXPECT_TRUE(widok.zaczepImg->visible());
    widok.obrocZaczep(0.25);
    EXPECT_FLOAT_EQ(widok.zaczepImg->rotation(), 0.25f);

    // Destroyed: the hook picture goes.
    widok.destroy();
    EXPECT_FALSE(widok.zaczepImg->visible());
}

TEST_F(PrzeszkodaWidokTest, PoseIsTheRestPoseAndAMissingPartnerReadsAsZero) {
    Przeszkoda_Widok widok(9, 12.5, -4, 1.25, 3);
    EXPECT_FLOAT_EQ(widok.x(), 12.5f);
    EXPECT_FLOAT_EQ(widok.y(), -4);
    EXPECT_FLOAT_EQ(widok.rotation(), 1.25f);
    EXPECT_FLOAT_EQ(widok.scaleX(), 1);  // the board scales the sprite, not the base
    EXPECT_DOUBLE_EQ(widok.getSkala(), 3);
    EXPECT_EQ(widok.pktZaczepu.size(), 1u);
    EXPECT_EQ(widok.pktZaczepu[0].y, -30);
    EXPECT_EQ(widok.pktyZaZniszczenie, 150u);
    // NaN, the value for no partner, must read back as 0 and not reach an integer conversion,
    // which C++ leaves undefined for it.
    widok.setIdObiektPowiazany(NAN);
    EXPECT_EQ(widok.getIdObiektPowiazany(), 0);
    widok.setIdObiektPowiazany(17);
    EXPECT_EQ(widok.getIdObiektPowiazany(), 17);
}

// Destroyed views come back in order with their picture above the hook.
TEST_F(PrzeszkodaWidokTest, DestroyedViewsComeBackInOrderWithThePictureOnTop) {
    ManagerPrzeszkod& zniszczone = ManagerPrzeszkod::instance();
    // The store is shared by the process, so views left by another test would come out before a
    // and b.
    zniszczone.wyczysc();
    Przeszkoda_Widok a(1, 0, 0, 0, 1), b(2, 0, 0, 0, 1);
    for (Przeszkoda_Widok* w : {&a, &b}) {
        w->_grafika("skrzynka");
        w->wlaczZaczep();
        w->destroy();
        w->ukryjGrafike();
        // Hiding detaches the picture from the view but keeps it alive, so pokazGrafike can put
        // the same one back later.
        EXPECT_EQ(w->grafika->parent(), nullptr);
        zniszczone.oddaj(w);
    }
    EXPECT_FLOAT_EQ(a.promien, 25);  // half the diagonal of 40 x 30
    EXPECT_EQ(zniszczone.pobierz(), &a);
    EXPECT_EQ(zniszczone.pobierz(), &b);
    EXPECT_EQ(zniszczone.pobierz(), nullptr);

    a.usunPoAnimacji = false;
    a.pokazGrafike();
    // The hook picture was added after the main one; putting the main one back must still place it
    // last, since later children are drawn on top, with the hook at index 0.
    EXPECT_EQ(a.childAt(a.numChildren() - 1), a.grafika);
    EXPECT_EQ(a.childIndex(a.zaczepImg), 0);
    a.reset();
    EXPECT_TRUE(a.usunPoAnimacji);
}

TEST_F(PrzeszkodaWidokTest, AnimatedPictureLeavesAndRejoinsTheAnimationClock) {
    platform::Juggler& juggler = platform::Juggler::main();
    // A view marked as animated takes its clip off the clock when stopped or destroyed. An
    // unmarked one leaves the clip running in both cases.
    for (bool animowana : {true, false}) {
        SCOPED_TRACE(animowana);
        Przeszkoda_Widok widok(1, 0, 0, 0, 1);
        auto clip = widok.addChild(std::make_unique<platform::MovieClip>(
            std::vector<platform::TextureRef>{tekstury.assets().texture("skrzynka")}, 10.0f));
        juggler.add(*clip);
        widok.grafika = clip;
        widok.animowana = animowana;
        widok.zatrzymajAnimacje();
        EXPECT_EQ(juggler.contains(*clip), !animowana);
        widok.wznowAnimacje();
        // Resuming twice in a row must be harmless.
        widok.wznowAnimacje();
        EXPECT_TRUE(juggler.contains(*clip));
        widok.destroy();
        EXPECT_EQ(juggler.contains(*clip), !animowana);
        // The unmarked clip is still on the shared clock here, so it is taken off before the view
        // that owns it goes out of scope.
        juggler.remove(*clip);
    }
}
