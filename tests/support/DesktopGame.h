#pragma once

#include "Gizmaro.h"
#include "core/Game.h"
#include "core/Plansza.h"
#include "managers/ManagerZyc.h"
#include "managers/SoundManager.h"
#include "platform/app/Application.h"
#include "platform/display/Button.h"
#include "platform/tween/Juggler.h"
#include "support/ServiceLogs.h"
#include "support/TempStoreDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

namespace testsupport {

// The shipped game as a desktop player meets it: Gizmaro on a headless
// window of its own, the built assets, a clean store folder, and input and
// window changes sent as the system sends them (SDL events), so that every
// path from the event to the screen is the game's own.
class DesktopGame : public TempStoreDir {
protected:
    void SetUp() override {
        TempStoreDir::SetUp();
        Game::graUruchomiona = false;
        Game::nrStrony = 1;
        Plansza::graTrwa = Plansza::planszaUkonczona = Plansza::trwaReset = false;
        Gizmaro::ustawNotch(false);
        SoundManager::musicVOL = 0.5;
        SoundManager::soundsVOL = 0.8;
        ManagerZyc::instance().zapomnij();
        SoundManager::instance().zapomnij();
        platform::Juggler::main().purge();
    }
    void TearDown() override {
        gizmaro.reset();
        app.reset();
        SoundManager::instance().zapomnij();
        ManagerZyc::instance().zapomnij();
        Game::graUruchomiona = false;
        Gizmaro::ustawNotch(false);
        TempStoreDir::TearDown();
    }

    // A returning player (no first-run questions, notch mode as `notch`)
    // unless `pierwszyRaz`; `dpi` > 0 replaces the density the system reports.
    // Runs until the deferred start-up services have started.
    void start(int W = 960, int H = 540, bool pierwszyRaz = false, float dpi = 0, bool notch = false) {
        make(W, H, pierwszyRaz, dpi, notch);
        if (HasFatalFailure()) return;
        for (int i = 0; i < 600 && !(game() && game()->uslugiUruchomione()); ++i) app->runFrame();
        ASSERT_TRUE(game() && game()->uslugiUruchomione());
    }
    // The window and the game as start() makes them, before their first frame;
    // `budzetLadowania` as Gizmaro::Ustawienia has it.
    void make(int W = 960, int H = 540, bool pierwszyRaz = false, float dpi = 0, bool notch = false,
              std::optional<double> budzetLadowania = std::nullopt) {
        if (!pierwszyRaz)
            std::ofstream(dir / "privacypolicy.json")
                << R"({"privacypolicyYES": true, "notchYES": )" << (notch ? "true" : "false") << "}";
        platform::AppConfig config;
        config.headless = true;
        config.width = W;
        config.height = H;
        config.dpi = dpi;
        config.fontFolder = (assets() / "fonts").string();
        app = std::make_unique<platform::Application>(config);
        ASSERT_TRUE(app->ok());
        Gizmaro::Ustawienia u;
        u.katalogAssetow = assets();
        u.trybWorkera = platform::Worker::Mode::Inline;
        u.budzetLadowania = budzetLadowania;
        gizmaro = std::make_unique<Gizmaro>(*app, std::move(u));
    }
    static std::filesystem::path assets() { return std::filesystem::path(GIZMARO_BUILD_DIR) / "assets"; }
    Game* game() const { return gizmaro ? gizmaro->game() : nullptr; }
    template <class T>
    T* screen() const {
        return game() ? dynamic_cast<T*>(game()->aktualnyEkran()) : nullptr;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) app->runFrame();
    }
    void push(SDL_Event e) { SDL_PushEvent(&e); }
    // A window event as the system (or a window manager) sends it.
    void windowEvent(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        push(e);
        frames(1);
    }
    void key(SDL_Scancode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = code;
        push(e);
        frames(1);
    }
    // The left mouse button pressed (SDL_MOUSEBUTTONDOWN) or released at a
    // point in stage units, then a frame.
    void mouseButton(Uint32 type, platform::Point stage) {
        const platform::Point px = app->stage().stageToWindow().apply(stage);
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(px.x);
        e.button.y = static_cast<int>(px.y);
        push(e);
        frames(1);
    }
    // The mouse pressed and released at a point in stage units, a frame apart.
    void click(platform::Point stage) {
        mouseButton(SDL_MOUSEBUTTONDOWN, stage);
        mouseButton(SDL_MOUSEBUTTONUP, stage);
    }
    // The mouse pressed at `from`, moved to `to` in four steps, released there.
    void drag(platform::Point from, platform::Point to) {
        auto at = [this](Uint32 type, platform::Point stage) {
            const platform::Point px = app->stage().stageToWindow().apply(stage);
            SDL_Event e{};
            e.type = type;
            if (type == SDL_MOUSEMOTION) {
                e.motion.x = static_cast<int>(px.x);
                e.motion.y = static_cast<int>(px.y);
            } else {
                e.button.button = SDL_BUTTON_LEFT;
                e.button.x = static_cast<int>(px.x);
                e.button.y = static_cast<int>(px.y);
            }
            push(e);
            frames(1);
        };
        at(SDL_MOUSEBUTTONDOWN, from);
        for (int i = 1; i <= 4; ++i)
            at(SDL_MOUSEMOTION, {from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
        at(SDL_MOUSEBUTTONUP, to);
    }
    static platform::Point centre(const platform::DisplayObject* o) {
        const platform::Rectangle b = o->bounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    void click(const platform::DisplayObject* o) {
        ASSERT_NE(o, nullptr);
        click(centre(o));
    }
    // The window resized by the system: SDL reports the new size.
    void resize(int W, int H) {
        SDL_SetWindowSize(app->window(), W, H);
        frames(1);
    }

    // Analytics sessions ended, as the stand-in's log holds them.
    static long sesjeZakonczone() {
        const auto lines = logged(analyticsLog(), "session");
        return std::count(lines.begin(), lines.end(), "end");
    }

    std::unique_ptr<platform::Application> app;
    std::unique_ptr<Gizmaro> gizmaro;
};

}  // namespace testsupport
