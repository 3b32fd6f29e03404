/*
 * Takes the game from its loading bar to its screens and moves between them. The frame call klatka
 * drives it: it advances loading until start() builds the screen container, then delivers worker
 * messages, updates the current screen and, after a delay, starts the outside services. zmienEkran
 * swaps the current screen and records a history, which cofnij follows backwards. Until the
 * container exists, screen requests are refused and a message for the player is kept for later.
 * Screens and windows are held by handles, so one that has gone reads as null.
 */
#include "core/Game.h"

#include "Gizmaro.h"
#include "core/Assets.h"
#include "core/SoundDzwiek.h"
#include "core/WorkerKomunikator.h"
#include "core/ZapisOdczyt.h"
#include "interfaces/IWidokZyc.h"
#include "managers/ManagerButtonow.h"
#include "managers/ManagerDodatkowychMonet.h"
#include "managers/ManagerFBEvents.h"
#include "managers/ManagerFlurry.h"
#include "managers/ManagerNewsow.h"
#include "managers/ManagerPlansz.h"
#include "managers/ManagerReklam.h"
#include "managers/ManagerRozszerzen.h"
#include "managers/ManagerZyc.h"
#include "managers/SoundManager.h"
#include "platform/assets/AssetFolders.h"
#include "platform/clock/Clock.h"
#include "platform/store/Store.h"
#include "screens/ObstaclesScreen.h"
#include "screens/PlayScreen.h"
#include "screens/SettingsScreen.h"
#include "screens/WelcomeScreen.h"
#include "screens/WyborPlanszyScreen.h"
#include "screens/WyborSetuScreen.h"
#include "ui/BackButton.h"
#include "ui/OknoKomunikatu.h"
#include "ui/OknoNewsy.h"

#include <algorithm>
#include <cstdio>
#include <utility>

int Game::nrStrony = 1;
unsigned Game::_set = 0;
bool Game::graUruchomiona = false;

Game::Game(Ustawienia ustawienia) : ustawienia_(std::move(ustawienia)) {
    domyslneEkrany();
    // A save that fails twice is shown to the player, never only on stderr.
    platform::Store::setWriteFailureHandler([gra = handle<Game>()](const platform::Store&, const std::string&) {
        if (Game* g = gra.get()) g->pokazKomunikatZapisu(kNieZapisano);
    });
    // What a player would miss: progress, energy and the coins adverts gave.
    platform::Store::setReadFailureHandler(
        [gra = handle<Game>()](const platform::Store& store, const std::filesystem::path& zachowany) {
            const std::string& n = store.name();
            if (n != "planszeDane" && n != "lifes" && n != ManagerDodatkowychMonet::STORE) return;
            if (Game* g = gra.get()) g->pokazKomunikatOdczytu(zachowany);
        });
    // Nothing goes out before the player has accepted the privacy policy.
    if (ManagerRozszerzen::zgodaNaPrywatnosc()) {
        ManagerRozszerzen::instance().init();
        rozszerzeniaUruchomione_ = true;
    }
    wstawPasekLadowania();
    if (ustawienia_.ladujAssety) Assets::init(platform::assetRoot(ustawienia_.katalogAssetow), ustawienia_.renderer);
}

Game::~Game() {
    // The failure handlers are removed first, so a save that fails during the clean-up below no
    // longer reaches this game.
    platform::Store::setWriteFailureHandler({});
    platform::Store::setReadFailureHandler({});
    zatrzymajWorkera();
    // Pooled level buttons hold textures and this game: they end with it,
    // and so do the services started for it.
    ManagerButtonow::instance().wyczysc();
    ManagerNewsow::instance().zapomnij();
    ManagerReklam::instance().zapomnij();
    ManagerFlurry::instance().zapomnij();
    ManagerFBEvents::instance().zapomnij();
}

void Game::domyslneEkrany() {
    fabryki_[WELCOME_SCREEN] = [](Game& g) { return std::make_unique<WelcomeScreen>(g); };
    fabryki_[PLAY_SCREEN] = [](Game& g) { return std::make_unique<PlayScreen>(g); };
    fabryki_[WYBORPLANSZY_SCREEN] = [](Game& g) { return std::make_unique<WyborPlanszyScreen>(g); };
    fabryki_[SETTINGS_SCREEN] = [](Game& g) { return std::make_unique<SettingsScreen>(g); };
    fabryki_[WYBORSETU_SCREEN] = [](Game& g) { return std::make_unique<WyborSetuScreen>(g); };
    fabryki_[OBSTACLES_SCREEN] = [](Game& g) { return std::make_unique<ObstaclesScreen>(g); };
}

void Game::ustawFabrykeEkranu(int id, FabrykaEkranu fabryka) {
    // Only an id that already has a screen can be given another factory; an unknown id is ignored.
    if (fabryki_.count(id)) fabryki_[id] = std::move(fabryka);
}

void Game::wstawPasekLadowania() {
    auto pasek = std::make_unique<platform::Quad>(10.0f, 10.0f, 0x000000);
    pasek->setPosition(0.0f, static_cast<float>(Gizmaro::wysOknaStage - 10.0));
    pasekLadowania_ = addChild(std::move(pasek));
}

void Game::ustawPasekLadowania(double p) {
    // The share is remembered so that ulozPonownie can redraw the bar for a new width: 0.5 of 800
    // units is 400.
    postepLadowania_ = p;
    if (pasekLadowania_) pasekLadowania_->setSize(static_cast<float>(Gizmaro::szerOknaStage * p), 10.0f);
}

void Game::postepLadowania(double p) {
    // Progress reported after the start is dropped, since the bar is gone by then.
    if (graUruchomiona) return;
    ustawPasekLadowania(p);
    if (p >= 1.0) start();
}

// Runs once, and the order matters. The catalogue, coins and progress are read before the first
// screen is built, so the screen can show them. A read failure at that point finds no container
// yet; its message is kept and shown after zmienEkran, above the welcome screen.
void Game::start() {
    if (graUruchomiona) return;
    if (ustawienia_.usunSplash) ustawienia_.usunSplash();
    graUruchomiona = true;
    workerKomunikator_ = std::make_unique<WorkerKomunikator>(ustawienia_.trybWorkera);
    if (pasekLadowania_) {
        pasekLadowania_->destroy();
        pasekLadowania_ = nullptr;
    }
    ManagerPlansz::wczytajDane();
    ManagerDodatkowychMonet::instance().wczytaj();
    ZapisOdczyt::instance().odczytaj();
    kontenerEkranow_ = addChild(std::make_unique<platform::Sprite>());
    // Added after the container, so the button is drawn over whichever screen is inside it.
    backButton_ = addChild(std::make_unique<BackButton>(*this));
    ustawBackButton();
    zmienEkran(WELCOME_SCREEN);
    if (czekajacyKomunikat_) pokazKomunikat(*std::exchange(czekajacyKomunikat_, std::nullopt));
    if (platform::Store::directory().empty()) pokazKomunikatZapisu(kBezFolderu);
    wlaczMuzyke();
    czasStartu_ = platform::Clock::current().frameSeconds();
}

// Worker messages are handled before the screen's update, so the update already sees the results
// that have arrived.
void Game::klatka() {
    if (!graUruchomiona && ustawienia_.ladujAssety && Assets::assetManager())
        postepLadowania(Assets::krok(ustawienia_.budzetLadowania));
    if (workerKomunikator_) workerKomunikator_->odbierzWiadomosci();
    if (IScreen* e = aktualnyEkran()) e->update();
    if (czasStartu_ && platform::Clock::current().frameSeconds() - *czasStartu_ >= kOpoznienieUslug) {
        // Emptied before the call, which makes this a one-time timer.
        czasStartu_.reset();
        onTimeEnd();
    }
    // The first run: the answer is stored a moment after the player gives it.
    if (czekaNaZgode_ && ManagerRozszerzen::zgodaNaPrywatnosc()) uruchomUslugiZewnetrzne();
}

void Game::onTimeEnd() {
    if (uslugiUruchomione_) return;
    uslugiUruchomione_ = true;
    platform::Handle<Game> gra = handle<Game>();
    // The view is looked up on each call because screens are replaced while the energy manager
    // keeps this function. It gives null when the current screen does not show energy or the game
    // has gone.
    ManagerZyc::instance().wczytajIleZyc([gra]() -> IWidokZyc* {
        Game* g = gra.get();
        return g ? dynamic_cast<IWidokZyc*>(g->aktualnyEkran()) : nullptr;
    });
    if (ManagerRozszerzen::zgodaNaPrywatnosc()) uruchomUslugiZewnetrzne();
    else czekaNaZgode_ = true;
}

void Game::uruchomUslugiZewnetrzne() {
    // Cleared at once, or klatka would start the services again on the next frame.
    czekaNaZgode_ = false;
    // The constructor has already done this when consent was stored from an earlier run; a first
    // run does it here.
    if (!rozszerzeniaUruchomione_) {
        rozszerzeniaUruchomione_ = true;
        ManagerRozszerzen::instance().init();
    }
    ManagerRozszerzen::instance().init2(*this);
    ManagerNewsow::instance().pobierzNiusy(*this);
    ManagerReklam::instance().pokazZgode();
}

void Game::pokazNiusy(const std::vector<Nius>& niusy) {
    // One news window at a time. An empty list returns before zapiszPokazane, so nothing is
    // recorded as shown.
    if (oknoNewsy_ || niusy.empty()) return;
    OknoNewsy* o = addChild(std::make_unique<OknoNewsy>(niusy));
    oknoNewsy_ = o->handle<OknoNewsy>();
    ulozOknoNewsy();
    o->zaladujNiusy();
    ManagerNewsow::instance().zapiszPokazane();
}

void Game::ulozOknoNewsy() {
    OknoNewsy* o = oknoNewsy_.get();
    if (!o) return;
    // Scale and offsets are divided by the same skalaEkranu, which keeps the window in layout size
    // and its position in step. With skalaEkranu 1.0667 and a stage 800 wide, x is 400 - 191.25 =
    // 208.75.
    o->setScale(static_cast<float>(1.0 / Gizmaro::skalaEkranu));
    o->setPosition(static_cast<float>(Gizmaro::szerOknaStage / 2 - 204 / Gizmaro::skalaEkranu),
                   static_cast<float>(Gizmaro::wysOknaStage / 2 - 218 / Gizmaro::skalaEkranu));
}

void Game::wlaczMuzyke() {
    SoundManager& sm = SoundManager::instance();
    if (platform::AssetManager* assets = Assets::assetManager())
        if (auto clip = assets->sound(kMuzyka))
            sm.addSound(kMuzyka, GameSound(std::make_shared<SoundDzwiek>(clip), GameSound::BACKGROUND_SOUND));
    // The music starts at volume zero and the tween then raises it, so it fades in.
    sm.playSound(kMuzyka, 0.0, 999999);
    sm.tweenVolume(kMuzyka, 0.5, 4.0);
}

// The bar, button and open windows are moved in place. A screen that reports it has laid itself
// out is kept; otherwise a new one is built from the same factory and takes its place.
void Game::ulozPonownie() {
    if (pasekLadowania_) {
        pasekLadowania_->setY(static_cast<float>(Gizmaro::wysOknaStage - 10.0));
        ustawPasekLadowania(postepLadowania_);
    }
    if (backButton_) {
        backButton_->setScale(static_cast<float>(1.0 / Gizmaro::skalaEkranu));
        ustawBackButton();
    }
    ulozOknoNewsy();
    if (OknoKomunikatu* k = komunikat_.get()) k->uloz();
    IScreen* stary = aktualnyEkran();
    if (!stary || stary->ulozPonownie()) return;
    // A fresh screen of the same id; the history and the back button stay.
    std::unique_ptr<IScreen> nowy = zbudujEkran(idBiezacego_);
    if (!nowy) return;
    // The state is taken over while the old screen is still whole, before destroy.
    nowy->przejmijStan(*stary);
    // The index is read while the old screen is still a child; the clamp below keeps the insertion
    // within the container's range whatever this returns.
    const int miejsce = kontenerEkranow_->childIndex(stary);
    stary->destroy();
    IScreen* e = nowy.get();
    kontenerEkranow_->addChildAt(std::move(nowy), std::clamp(miejsce, 0, kontenerEkranow_->numChildren()));
    ekran_ = e->handle<IScreen>();
}

void Game::pokazKomunikatZapisu(const std::string& tekst) {
    // Failed writes and a missing save folder share this flag, so the player sees one such notice
    // per game. Read failures have a flag of their own.
    if (komunikatPokazany_) return;
    komunikatPokazany_ = true;
    pokazKomunikat(tekst);
}

void Game::pokazKomunikatOdczytu(const std::filesystem::path& zachowany) {
    if (komunikatOdczytuPokazany_) return;
    komunikatOdczytuPokazany_ = true;
    pokazKomunikat(tekstOdczytu(zachowany));
}

std::string Game::tekstOdczytu(const std::filesystem::path& zachowany) {
    // An empty path means no copy of the old file was kept, so the text names none.
    if (zachowany.empty()) return "Saved progress could not be read; the game goes on without it.";
    // Kept beside the saves it comes from; the name alone fits the slip.
    return "Saved progress could not be read. Old file kept as\n" + zachowany.filename().string();
}

void Game::pokazKomunikat(const std::string& tekst) {
    if (!kontenerEkranow_) {
        // Above the screens, which come later in the start-up.
        czekajacyKomunikat_ = tekst;
        return;
    }
    // The previous slip is closed first, so messages do not pile up on each other.
    if (OknoKomunikatu* stary = komunikat_.get()) stary->zamknij();
    pokazaneKomunikaty_.push_back(tekst);
    komunikat_ = addChild(std::make_unique<OknoKomunikatu>(tekst))->handle<OknoKomunikatu>();
}

std::unique_ptr<IScreen> Game::zbudujEkran(int id) {
    auto fabryka = fabryki_.find(id);
    // An id without a factory gives null, which callers must check unless they have tested the id
    // themselves, as zmienEkran does.
    if (fabryka == fabryki_.end()) return nullptr;
    return fabryka->second(*this);
}

void Game::ustawBackButton() {
    if (!backButton_) return;
    // The margins are in layout units and are divided to become stage units: with a margin of 8
    // and skalaEkranu 1.0667, (8 + 4) / 1.0667 is 11.25.
    backButton_->setPosition(static_cast<float>((Gizmaro::marginesNotchX + 4) / Gizmaro::skalaEkranu),
                             static_cast<float>((Gizmaro::marginesNotchY + 4) / Gizmaro::skalaEkranu));
}

// Both checks come before anything changes, so a refused request leaves the current screen, the
// history and the button as they were.
void Game::zmienEkran(int id) {
    if (!fabryki_.count(id)) {
        std::fprintf(stderr, "game: no screen has id %d; staying on the current one\n", id);
        return;
    }
    if (!kontenerEkranow_) {
        std::fprintf(stderr, "game: screen %d asked for before the game has started\n", id);
        return;
    }
    if (IScreen* stary = aktualnyEkran()) {
        // The worker link lets go of the board before its screen is destroyed, so later messages
        // are not delivered to it.
        if (workerKomunikator_ && workerKomunikator_->plansza() == stary->plansza())
            workerKomunikator_->ustawPlansze(nullptr);
        // Freed at the end of the frame: safe from inside the old screen's own handler.
        stary->destroy();
        ekran_ = {};
    }
    IScreen* e = kontenerEkranow_->addChild(zbudujEkran(id));
    ekran_ = e->handle<IScreen>();
    // This id includes the play screen, unlike idEkranu_, which keeps the last screen in the
    // history. ulozPonownie needs this one to rebuild what is really shown.
    idBiezacego_ = id;
    if (id == PLAY_SCREEN && workerKomunikator_) workerKomunikator_->ustawPlansze(e->plansza());
    if (id == WELCOME_SCREEN) historiaEkranow_.clear();
    // Tested before the new id is added, so the welcome screen, which has just emptied the
    // history, gets no back button, while the next screen does.
    if (!historiaEkranow_.empty() && id != PLAY_SCREEN) backButton_->wlacz();
    else backButton_->wylacz();
    if (id != PLAY_SCREEN) {
        // The play screen is left out of the history, and an id already at the end is not added
        // twice.
        if (historiaEkranow_.empty() || historiaEkranow_.back() != id) historiaEkranow_.push_back(id);
        idEkranu_ = id;
    }
}

void Game::cofnij() {
    IScreen* e = aktualnyEkran();
    if (!e) return;
    // The entry before the last, or 0 when the history has fewer than two.
    const int prev = historiaEkranow_.size() < 2 ? 0 : historiaEkranow_[historiaEkranow_.size() - 2];
    // Steps inside the screen are undone first; the screen itself is left only when at most one
    // saved state remains.
    if (e->mementosLength() > 1) {
        e->odczytajZMemento();
    } else if (prev != idEkranu_) {
        // The current id is removed first, so that prev is at the end and zmienEkran does not add
        // it again: welcome, sets, boards becomes welcome, sets.
        historiaEkranow_.pop_back();
        zmienEkran(prev);
    }
    // Fetched again, because zmienEkran may have destroyed the screen read at the top.
    e = aktualnyEkran();
    if (idEkranu_ == WELCOME_SCREEN && e && e->ileMemento() == 0) backButton_->wylacz();
}

// Reached from closing the window and from both destructors, so it can run more than once in a
// run; before the start there is no worker and it does nothing. The board is detached before the
// worker is stopped.
void Game::zatrzymajWorkera() {
    if (workerKomunikator_) {
        workerKomunikator_->ustawPlansze(nullptr);
        workerKomunikator_->zatrzymaj();
    }
}
