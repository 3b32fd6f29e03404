/*
 * Starts the whole game without a window for a test and drives it by touches, keys and window
 * events, frame by frame. A test calls uruchom() first: it builds the application and the game on
 * it, runs frames until the services are up and lets otworz() tap through to the board. The input
 * helpers then queue or send an event and run a frame so that the game can react. Game state lives
 * partly in statics and singletons, so TearDown() resets them for the next test.
 */
#pragma once

#include "Gizmaro.h"
#include "core/Game.h"
#include "core/Plansza.h"
#include "elementy/manual/Manual.h"
#include "managers/ManagerPrzeszkod.h"
#include "managers/ManagerZyc.h"
#include "managers/SoundManager.h"
#include "platform/app/Application.h"
#include "platform/display/DisposalQueue.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Juggler.h"
#include "screens/PlayScreen.h"
#include "screens/WyborPlanszyScreen.h"
#include "support/TempStoreDir.h"
#include "support/Zdjecia.h"
#include "ui/PanelPrawy.h"
#include "ui/PlanszowyButton.h"
#include "ui/SilaKontener.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace testsupport {

// The shipped game (Gizmaro on a headless application, the built assets and
// catalogue, the worker inline) with a new player's stores, opened on the
// first board of the first set through its level button.
class PierwszaPlansza : public TempStoreDir {
protected:
    void TearDown() override {
        // The game was built on a reference to the application, so it goes first. The disposal
        // queue and the tweens are emptied after that, when the game can add nothing more to them.
        gizmaro.reset();
        app.reset();
        platform::DisposalQueue::instance().flush();
        platform::Juggler::main().purge();
        SoundManager::instance().zapomnij();
        ManagerZyc::instance().zapomnij();
        ManagerPrzeszkod::instance().wyczysc();
        Game::graUruchomiona = false;
        Game::_set = 0;
        Plansza::graTrwa = Plansza::planszaUkonczona = Plansza::trwaReset = false;
        TempStoreDir::TearDown();
    }

    void uruchom(int W = 800, int H = 480, float dpi = 0) {
        // Static state outlives a fixture object, so the start does not rely on what ran before it
        // in the process.
        Game::graUruchomiona = false;
        ManagerZyc::instance().zapomnij();
        SoundManager::instance().zapomnij();
        platform::AppConfig config;
        config.headless = true;
        config.width = W;
        config.height = H;
        config.dpi = dpi;
        app = std::make_unique<platform::Application>(config);
        ASSERT_TRUE(app->ok());
        Gizmaro::Ustawienia u;
        u.katalogAssetow = std::filesystem::path(GIZMARO_BUILD_DIR) / "assets";
        u.trybWorkera = platform::Worker::Mode::Inline;
        gizmaro = std::make_unique<Gizmaro>(*app, std::move(u));
        // Loading spreads over frames, so this runs as many as it needs, up to 400; the assertion
        // below then tells a finished start from a timeout.
        for (int i = 0; i < 400 && !(game() && game()->uslugiUruchomione()); ++i) app->runFrame();
        ASSERT_TRUE(game() && game()->uslugiUruchomione());
        otworz();
    }
    // From the board choice, by the first level button, as a player does.
    void otworz() {
        Game::_set = 0;
        game()->zmienEkran(Game::WYBORPLANSZY_SCREEN);
        klatki(1);
        auto* wybor = dynamic_cast<WyborPlanszyScreen*>(game()->aktualnyEkran());
        ASSERT_TRUE(wybor && !wybor->planszoweButtony.empty());
        // Goes through a real tap, so the button's own handling opens the board. The checks after
        // it need the play screen to be current and the board to have its tutorial.
        stuknij(wybor->planszoweButtony.front());
        ASSERT_NE(ekran(), nullptr);
        ASSERT_NE(samouczek(), nullptr);
    }

    // This and the getters below build on one another and give null when a link is absent, so they
    // can be called before uruchom() or on another screen.
    Game* game() const { return gizmaro ? gizmaro->game() : nullptr; }
    PlayScreen* ekran() const { return game() ? dynamic_cast<PlayScreen*>(game()->aktualnyEkran()) : nullptr; }
    Plansza* plansza() const { return ekran() ? ekran()->planszaGry : nullptr; }
    Manual* samouczek() const {
        if (!plansza()) return nullptr;
        // The tutorial is found by type among the board's extras; the first match counts.
        for (const auto& h : plansza()->dodatki)
            if (auto* m = dynamic_cast<Manual*>(h.get())) return m;
        return nullptr;
    }
    // 0 also stands for no tutorial at all.
    int krok() const { return samouczek() ? samouczek()->krok() : 0; }

    void klatki(int n) {
        for (int i = 0; i < n; ++i) app->runFrame();
    }
    // Counts 60 frames to a second and rounds up: 0.51 s is 30.6, so 31 frames run.
    void sekundy(double s) { klatki(static_cast<int>(std::ceil(s * 60))); }
    static platform::Point srodek(const platform::DisplayObject* o) {
        const platform::Rectangle b = o->bounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // Began on one frame, ended on the next, at the centre of what `o` draws.
    void stuknij(const platform::DisplayObject* o) {
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_NE(o, nullptr);
        stuknijW(srodek(o));
    }
    void stuknijW(platform::Point p) {
        app->stage().touch(1, platform::TouchPhase::Began, p);
        // The frame between the two phases lets the game see the touch held before it ends.
        klatki(1);
        app->stage().touch(1, platform::TouchPhase::Ended, p);
        klatki(1);
    }
    void przeciagnij(platform::Point od, platform::Point dokad) {
        app->stage().touch(1, platform::TouchPhase::Began, od);
        klatki(1);
        // Five even steps, a frame each: from x 100 to 200 the moves land on 120, 140, 160, 180
        // and 200, so the last one is already at the target when the touch ends.
        for (int i = 1; i <= 5; ++i) {
            const float t = i / 5.0f;
            app->stage().touch(1, platform::TouchPhase::Moved, {od.x + (dokad.x - od.x) * t, od.y + (dokad.y - od.y) * t});
            klatki(1);
        }
        app->stage().touch(1, platform::TouchPhase::Ended, dokad);
        klatki(1);
    }
    // A board point in stage units.
    platform::Point naEkranie(double x, double y) const {
        // Needs an open board, as plansza() is not checked here.
        return plansza()->localToGlobal({static_cast<float>(x), static_cast<float>(y)});
    }
    // The spring dragged from the shop's first holder to a board point.
    void przeciagnijSprezyne(double x, double y) {
        // Both ends are worked out before the touch begins, so the target does not follow a board
        // that moves during the drag.
        przeciagnij(srodek(ekran()->panelPrawy->pierwszyKontener()->ikonka()), naEkranie(x, y));
    }
    void wcisnijKlawisz(SDL_Scancode kod, SDL_Keycode klawisz) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = kod;
        e.key.keysym.sym = klawisz;
        // SDL copies the event into its queue, so the local one may go; the frame after it lets
        // the application read the queue. No key release is sent.
        SDL_PushEvent(&e);
        klatki(1);
    }
    void zdarzenieOkna(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        // Names the application's own window, as a real event from SDL would.
        e.window.windowID = SDL_GetWindowID(app->window());
        SDL_PushEvent(&e);
        klatki(1);
    }

    bool zdjecie(const std::filesystem::path& png) { return zdjecieKlatki(*app, png); }

    std::unique_ptr<platform::Application> app;
    // Declared after app, so it is also destroyed before it if TearDown() has not emptied both.
    std::unique_ptr<Gizmaro> gizmaro;
};

}  // namespace testsupport
