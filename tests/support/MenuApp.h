#pragma once

#include "Gizmaro.h"
#include "core/Assets.h"
#include "core/Game.h"
#include "core/ZapisOdczyt.h"
#include "interfaces/IDzwiek.h"
#include "core/Plansza.h"
#include "screens/PlayScreen.h"
#include "managers/ManagerPlansz.h"
#include "managers/SoundManager.h"
#include "platform/app/Application.h"
#include "platform/app/Links.h"
#include "platform/display/DisposalQueue.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/store/Store.h"
#include "platform/tween/Juggler.h"
#include "support/RecordingMusic.h"
#include "support/Zdjecia.h"
#include "ui/BackButton.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// One set per entry of `boardsPerSet`; each set's card picture is one of the
// drawn set cards; the first `open` boards of every set are available.
inline std::string catalogueXml(const std::vector<int>& boardsPerSet, int open, const std::vector<bool>& setsOpen = {}) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<applicationData>\n";
    for (size_t s = 0; s < boardsPerSet.size(); ++s) {
        const bool setOpen = s < setsOpen.size() ? setsOpen[s] : true;
        xml += "<set nrSetu=\"" + std::to_string(s) + "\" bitmapaSetu=\"karta_set_" + std::to_string(s % 3 + 1) +
               "\" dostepny=\"" + (setOpen ? "true" : "false") + "\">\n";
        for (int b = 0; b < boardsPerSet[s]; ++b) {
            xml += "<plansza nrSetu=\"" + std::to_string(s) + "\" nrPlanszy=\"" + std::to_string(b) + "\" dostepna=\"" +
                   (b < open ? "true" : "false") + "\" newForce=\"" + (b % 7 == 3 ? "true" : "false") +
                   "\" newElement=\"" + (b % 7 == 5 ? "true" : "false") +
                   "\" score=\"0\" wynikMax=\"1000\" wys=\"480\" szer=\"800\">"
                   "<p k=\"dynamiczne::Pilka\" id=\"0\" x=\"150\" y=\"200\" r=\"0\" s=\"1\" w=\"0\"/>"
                   "<pilka x=\"150\" y=\"200\"/><dolek x=\"650\" y=\"400\" s=\"1\" r=\"0\"/></plansza>\n";
        }
        xml += "</set>\n";
    }
    return xml + "</applicationData>\n";
}

// The real game in a headless application of W x H pixels, on the built
// assets, with a clean store folder (given by the caller), links recorded
// instead of opened, and the play screens built counted.
class MenuApp {
public:
    MenuApp(int W, int H, double dpi = 0) {
        Gizmaro::ustawNotch(false);
        Gizmaro::obliczMetryki(W, H, dpi);
        Game::nrStrony = 1;
        Game::_set = 0;
        Game::graUruchomiona = false;
        SoundManager::musicVOL = 0.5;
        SoundManager::soundsVOL = 0.8;
        SoundManager::instance().zapomnij();
        SoundManager::instance().addSound(Game::kMuzyka, GameSound(music, GameSound::BACKGROUND_SOUND));
        platform::AppConfig config;
        config.headless = true;
        config.width = W;
        config.height = H;
        config.fontFolder = (assetsDir() / "fonts").string();
        app = std::make_unique<platform::Application>(config);
        const SDL_Rect& v = Gizmaro::obszarRysowania;
        app->stage().setViewport({0, 0, static_cast<float>(v.w), static_cast<float>(v.h)});
        platform::replaceLinkOpener([this](const std::string& url) {
            links.push_back(url);
            return true;
        });
        Game::Ustawienia u;
        u.trybWorkera = platform::Worker::Mode::Inline;
        u.katalogAssetow = assetsDir();
        u.renderer = app->renderer();
        auto g = std::make_unique<Game>(std::move(u));
        game = app->stage().addChild(std::move(g));
        game->ustawFabrykeEkranu(Game::PLAY_SCREEN, [this](Game& gra) {
            ++playScreensBuilt;
            return std::make_unique<PlayScreen>(gra);
        });
        game->addEventListener(platform::events::enterFrame, [this](platform::Event&) { game->klatka(); });
        if (Assets::assetManager()) Assets::assetManager()->loadAll();
    }
    ~MenuApp() {
        platform::replaceLinkOpener({});
        // The tree and the assets go before the renderer their textures live in.
        game->destroy();
        platform::DisposalQueue::instance().flush();
        platform::Juggler::main().purge();
        Assets::zwolnij();
        app.reset();
        SoundManager::instance().zapomnij();
        Game::graUruchomiona = false;
        Gizmaro::ustawNotch(false);
    }

    static std::filesystem::path assetsDir() { return std::filesystem::path(GIZMARO_BUILD_DIR) / "assets"; }

    // Starts the game; a catalogue given here replaces the built one.
    void start(const std::string& catalogue = {}) {
        testing::internal::CaptureStderr();  // the built catalogue cannot be read yet
        game->postepLadowania(1.0);
        testing::internal::GetCapturedStderr();
        if (!catalogue.empty()) {
            ManagerPlansz::wczytajKatalog(catalogue);
            ZapisOdczyt::instance().odczytaj();
        }
        frames(1);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) app->runFrame();
    }
    void seconds(double s) { frames(static_cast<int>(std::ceil(s * 60))); }

    // A tap (touch began, then ended a frame later) at a point in stage units.
    void tapAt(platform::Point p) {
        app->stage().touch(0, platform::TouchPhase::Began, p);
        frames(1);
        app->stage().touch(0, platform::TouchPhase::Ended, p);
        frames(1);
    }
    // A tap on the centre of what an object draws.
    void tap(const platform::DisplayObject* o) {
        ASSERT_NE(o, nullptr);
        const platform::Rectangle b = o->bounds(nullptr);
        tapAt({b.x + b.width / 2, b.y + b.height / 2});
    }
    void back() { tap(game->backButton()); }
    // Straight to a screen (a Game::*_SCREEN id), then one frame.
    void show(int ekran) {
        game->zmienEkran(ekran);
        frames(1);
    }
    // Off the board to the board choice, as the in-game left panel does.
    void leaveBoard() { show(Game::WYBORPLANSZY_SCREEN); }
    // The set and board (from 1) on the play screen, or nothing.
    std::optional<std::pair<unsigned, unsigned>> boardShown() const {
        auto* play = screen<PlayScreen>();
        if (!play || !play->planszaGry) return std::nullopt;
        return std::make_pair(play->planszaGry->nrSetu, play->planszaGry->nrPlanszy);
    }
    // A drag from one point to another (stage units) over a few frames.
    void drag(platform::Point from, platform::Point to) {
        app->stage().touch(0, platform::TouchPhase::Began, from);
        frames(1);
        for (int i = 1; i <= 4; ++i) {
            const float t = i / 4.0f;
            app->stage().touch(0, platform::TouchPhase::Moved, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            frames(1);
        }
        app->stage().touch(0, platform::TouchPhase::Ended, to);
        frames(1);
    }
    // A point in a screen's layout units, in stage units.
    static platform::Point stagePoint(double x, double y) {
        return {static_cast<float>(x / Gizmaro::skalaEkranu), static_cast<float>(y / Gizmaro::skalaEkranu)};
    }
    static platform::Point centre(const platform::DisplayObject* o) {
        const platform::Rectangle b = o->bounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }

    template <class T>
    T* screen() const {
        return dynamic_cast<T*>(game->aktualnyEkran());
    }

    bool shot(const std::filesystem::path& png) { return zdjecieKlatki(*app, png); }

    std::shared_ptr<RecordingMusic> music = std::make_shared<RecordingMusic>();
    std::unique_ptr<platform::Application> app;
    Game* game = nullptr;
    std::vector<std::string> links;
    int playScreensBuilt = 0;
};

}  // namespace testsupport
