/*
 * Sets up one run of the game: it takes the lock on the saves, computes the screen metrics, shows
 * the splash and puts the root Game on the stage. After that it works by events: each frame is
 * passed to Game::klatka, a resize recomputes the static metrics before anything is laid out from
 * them, and deactivate, activate, back and close pause, resume or end the run. The two slyszy
 * flags pair deactivations with activations, and a timestamp left by the back key tells leaving
 * the game from merely losing focus.
 */
#include "Gizmaro.h"

#include "core/Assets.h"
#include "managers/ManagerAnimacjiFX.h"
#include "managers/ManagerFlurry.h"
#include "managers/ManagerZyc.h"
#include "managers/SoundManager.h"
#include "platform/app/Application.h"
#include "platform/assets/AssetFolders.h"
#include "platform/clock/Clock.h"
#include "platform/display/DisposalQueue.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/sound/AudioDevice.h"
#include "platform/store/DirectoryLock.h"
#include "platform/store/Store.h"
#include "ui/BackButton.h"

#include <algorithm>
#include <cstdio>
#include <cmath>

// These starting values describe an unscaled 800 x 480 screen and hold until the first
// obliczMetryki.
double Gizmaro::szerOkna = Gizmaro::kSzerStage;
double Gizmaro::wysOkna = Gizmaro::kWysStage;
double Gizmaro::szerOknaStage = Gizmaro::kSzerStage;
double Gizmaro::wysOknaStage = Gizmaro::kWysStage;
SDL_Rect Gizmaro::obszarRysowania{0, 0, 800, 480};
SDL_Rect Gizmaro::obszarEkranu{0, 0, 800, 480};
double Gizmaro::skalaTekstur = 1.0;
double Gizmaro::skalaEkranu = 1.0;
double Gizmaro::przekatnaCale = Gizmaro::kDomyslnaPrzekatna;
bool Gizmaro::notch = false;
std::uint32_t Gizmaro::marginesNotchX = 0;
std::uint32_t Gizmaro::marginesNotchY = 0;
std::uint32_t Gizmaro::marginesNotchBok = 0;

// Negative halves also go up: -2.5 gives -2, where std::round would give -3.
double Gizmaro::rnd(double x) { return std::floor(x + 0.5); }

// This only stores the margins, in layout units; the back button moves when Game::ustawBackButton
// next runs.
void Gizmaro::ustawNotch(bool on) {
    notch = on;
    marginesNotchX = on ? 8 : 0;
    marginesNotchY = on ? 8 : 0;
    marginesNotchBok = on ? 38 : 0;
}

// The search relies on skaleTekstur being in ascending order. A factor of 1.25 gives 1.6, and so
// does 2.4, which is past the end of the list.
double Gizmaro::dobierzSkale(double v) {
    for (double skala : skaleTekstur)
        if (skala >= v) return skala;
    return skaleTekstur.back();
}

// The larger of the two ratios is used, so the stage covers the screen and overflows in one
// direction at most. For 1920 x 1080 the ratios are 2.4 and 2.25: the viewport becomes 1920 x
// 1152, skalaTekstur 1.6 and skalaEkranu 1152 / 1080, about 1.067. The 72 hidden pixels are 30
// stage units, so the visible stage is 800 x 450, or 853 x 480 in layout units.
void Gizmaro::obliczMetryki(int W, int H, double dpi) {
    // Sizes of zero or less become 1, since both values are divisors further down.
    W = std::max(W, 1);
    H = std::max(H, 1);
    obszarEkranu = {0, 0, W, H};
    const double s = std::max(W / kSzerStage, H / kWysStage);
    const int vw = static_cast<int>(rnd(kSzerStage * s));
    const int vh = static_cast<int>(rnd(kWysStage * s));
    obszarRysowania = {0, 0, vw, vh};
    const double c = vw / kSzerStage;
    skalaTekstur = dobierzSkale(c);
    if (vw != W) skalaEkranu = static_cast<double>(vw) / W;
    else if (vh != H) skalaEkranu = static_cast<double>(vh) / H;
    else skalaEkranu = 1.0;

    // The diagonal in whole inches: 1920 x 1080 at 160 dpi is 12 by 6.75, about 13.8, stored as
    // 14.
    if (dpi > 0.0 && std::isfinite(dpi)) przekatnaCale = rnd(std::hypot(W / dpi, H / dpi));
    else przekatnaCale = kDomyslnaPrzekatna;

    const double dW = kSzerStage * s - W;
    const double dH = kWysStage * s - H;
    szerOknaStage = kSzerStage - rnd(dW / c);
    wysOknaStage = kWysStage - rnd(dH / c);
    szerOkna = rnd(skalaEkranu * szerOknaStage);
    wysOkna = rnd(skalaEkranu * wysOknaStage);
}

// The limits are exclusive: 940 pixels still give LO and 941 give MID.
Gizmaro::Splash Gizmaro::dobierzSplash(int szerokoscPx) {
    if (szerokoscPx > 2000) return Splash::XHI;
    if (szerokoscPx > 1600) return Splash::HI;
    if (szerokoscPx > 940) return Splash::MID;
    return Splash::LO;
}

// Only a lock held by another run gives true. No folder, a lock obtained and a lock that failed
// for other reasons all give false, and the game starts.
bool Gizmaro::zajmijZapisy() {
    const std::filesystem::path katalog = platform::Store::directory();
    if (katalog.empty()) return false;  // nothing is saved; the game says so once started
    zamekZapisow_ = std::make_unique<platform::DirectoryLock>(katalog);
    if (zamekZapisow_->held()) return false;
    if (!zamekZapisow_->heldElsewhere()) {
        // A folder that cannot be locked cannot be written either; the notice of a failed save tells.
        std::fprintf(stderr, "saved games: %s; starting without the lock\n", zamekZapisow_->error().c_str());
        return false;
    }
    std::fprintf(stderr, "Gizmaro is already running with the same saved games (%s); close it first\n",
                 katalog.c_str());
    if (!app_.headless()) {
        const std::string tekst = "Gizmaro is already running with the same saved games:\n" + katalog.string() +
                                  "\n\nClose it before starting it again.";
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Gizmaro", tekst.c_str(), app_.window());
    }
    return true;
}

Gizmaro::Gizmaro(platform::Application& app, Ustawienia ustawienia) : app_(app), ustawienia_(std::move(ustawienia)) {
    // This comes first because a second copy must stop before any store is read or written.
    drugaKopia_ = zajmijZapisy();
    if (drugaKopia_) {
        app_.quit();
        return;
    }
    // The root reads the metrics when it is built, so they come first.
    if (app_.fonts().folder().empty())
        app_.fonts().setFolder((platform::assetRoot(ustawienia_.katalogAssetow) / "fonts").string());
    app_.stage().setColor(0xFFFFFF);  // the black loading bar shows on it
    // No splash or game exists yet, so this call only computes the metrics and sets the viewport;
    // wstawSplash needs both results.
    onResize();
    wstawSplash();
    // Sounds load only while the device is open; without one the game plays silently.
    audio_ = std::make_unique<platform::AudioDevice>();
    if (!audio_->isOpen()) std::fprintf(stderr, "sound: %s; playing without sound\n", audio_->error().c_str());
    Game::Ustawienia g;
    g.usunSplash = [this] { usunSplash(); };
    g.trybWorkera = ustawienia_.trybWorkera;
    g.katalogAssetow = ustawienia_.katalogAssetow;
    g.renderer = app_.renderer();
    g.budzetLadowania = ustawienia_.budzetLadowania.value_or(app_.headless() ? 0.0 : kBudzetLadowania);
    // Index 0 places the game beneath the splash, which is already on the stage and stays on top
    // until Game::start removes it.
    auto* game = static_cast<Game*>(app_.stage().addChildAt(std::make_unique<Game>(std::move(g)), 0));
    game_ = game->handle<Game>();
    game->addEventListener(platform::events::enterFrame, [this](platform::Event&) {
        if (Game* gra = game_.get()) gra->klatka();
    });

    using platform::Event;
    namespace ev = platform::appevents;
    sluchacze_.push_back(app_.addEventListener(ev::resize, [this](Event&) { onResize(); }));
    sluchacze_.push_back(app_.addEventListener(ev::deactivate, [this](Event&) {
        // A back key at 10.0 s followed by a deactivate at 10.4 s counts as leaving; one at 11.5 s
        // is an ordinary deactivation.
        const double teraz = platform::Clock::current().frameSeconds();
        const bool wyjscie = opuszczanie_ && teraz - *opuszczanie_ <= kCzasNaWyjscie;
        // Cleared before the flag is checked, so one press of the back key can explain only one
        // deactivate, even an ignored one.
        opuszczanie_.reset();
        if (!slyszyDeaktywacje_) return;
        if (!wyjscie) {
            onDeactivate();
            return;
        }
        onDeactivate(kZamknijAplikacje);
        ManagerFlurry::instance().endSession();
    }));
    sluchacze_.push_back(app_.addEventListener(ev::activate, [this](Event&) {
        if (slyszyAktywacje_) onActivate();
    }));
    sluchacze_.push_back(app_.addEventListener(ev::back, [this](Event&) { onBackKey(); }));
    sluchacze_.push_back(app_.addEventListener(ev::close, [this](Event&) { onClose(); }));
}

Gizmaro::~Gizmaro() {
    // The listeners capture this object, so they go before anything they use is taken down.
    for (auto id : sluchacze_) app_.removeEventListener(id);
    if (Game* game = game_.get()) {
        game->zatrzymajWorkera();
        game->destroy();
    }
    if (splash_) splash_->destroy();
    SoundManager::instance().zapomnij();
    ManagerAnimacjiFX::instancja().wyczysc();
    Assets::zwolnij();
    // Destroyed display objects wait in this queue; flushing it here ends the game and the splash
    // now, as no later frame will.
    platform::DisposalQueue::instance().flush();
}

void Gizmaro::onResize() {
    const platform::ScreenMetrics m = app_.metrics();
    // Only the width prefers the visible bounds; the height is taken from the drawable area.
    const int W = static_cast<int>(m.visibleBounds.width > 0 ? m.visibleBounds.width : m.drawableWidth);
    obliczMetryki(W, m.drawableHeight, m.dpiReported ? m.dpi : 0.0);
    // Cover the screen; what overflows lies beyond the right or bottom edge.
    app_.stage().setViewport({0.0f, 0.0f, static_cast<float>(obszarRysowania.w), static_cast<float>(obszarRysowania.h)});
    if (splash_) {
        // Still loading: the splash centred in the new window.
        usunSplash();
        wstawSplash();
    }
    // The game comes last, since its layout reads the metrics and viewport set above.
    if (Game* game = game_.get()) game->ulozPonownie();
}

// Dividing by the stage scale cancels the viewport's enlargement, so the splash keeps its size in
// screen pixels. On a screen 1920 wide the class is HI: 1333 pixels at scale 2.4 are about 555
// stage units, placed at x = 293.5 / 2.4, about 122.
void Gizmaro::wstawSplash() {
    // Picture sizes in screen pixels for each width class, each within its class's narrowest screen.
    static constexpr int szer[] = {400, 800, 1333, 1700};
    static constexpr int wys[] = {240, 480, 800, 1020};
    const platform::ScreenMetrics m = app_.metrics();
    // The enumerator is the index into both tables, so the order of Splash and of the table
    // entries must match.
    const int i = static_cast<int>(dobierzSplash(m.drawableWidth));
    const double c = obszarRysowania.w / kSzerStage;
    const float w = static_cast<float>(szer[i] / c);
    const float h = static_cast<float>(wys[i] / c);
    auto splash = std::make_unique<platform::Sprite>();
    splash->setName("splash");
    splash->setPosition(static_cast<float>((m.drawableWidth - szer[i]) / 2.0 / c),
                        static_cast<float>((m.drawableHeight - wys[i]) / 2.0 / c));
    splash->addChild(std::make_unique<platform::Quad>(w, h, 0xF4B942));
    splash->addChild(std::make_unique<platform::TextField>(w, h, "GIZMARO", "Niagara", h / 5, 0x1B3A57));
    splash->setTouchable(false);
    splash_ = app_.stage().addChild(std::move(splash));
}

void Gizmaro::usunSplash() {
    // Both onResize and the game's start call this, so an absent splash is accepted.
    if (!splash_) return;
    splash_->destroy();
    splash_ = nullptr;
}

void Gizmaro::onDeactivate(const std::string& typ) {
    // Before the start there is no music playing and no energy to bring up to date.
    if (Game::graUruchomiona) {
        ManagerZyc::instance().aktualizujZycia();
        SoundManager::instance().stopSound(Game::kMuzyka);
    }
    // No looping effect (a fan's hum) plays on in the background.
    SoundManager::instance().stopLoopedSounds();
    if (typ == kZamknijAplikacje) app_.setRendering(false);
    // From here a further deactivate event is ignored until onActivate swaps the flags back. This
    // also covers an event that arrives after onClose, which calls this method directly.
    slyszyDeaktywacje_ = false;
    slyszyAktywacje_ = true;
}

void Gizmaro::onActivate() {
    // Switched on without a condition, because a closing deactivation may have switched it off.
    app_.setRendering(true);
    if (Game::graUruchomiona) {
        ManagerZyc::instance().aktualizujZycia();
        SoundManager::instance().playSound(Game::kMuzyka, SoundManager::musicVOL, 99999);
    }
    slyszyDeaktywacje_ = true;
    slyszyAktywacje_ = false;
}

void Gizmaro::onBackKey() {
    Game* game = game_.get();
    // A visible on-screen button means there is a step back inside the game, so the key does not
    // leave it.
    if (game && game->backButton() && game->backButton()->visible()) {
        game->cofnij();
        return;
    }
    // Rendering stops only once the window has really gone: without a window
    // manager it stays, and so does the game.
    opuszczanie_ = platform::Clock::current().frameSeconds();
    app_.minimizeWindow();
}

void Gizmaro::onClose() {
    // Called directly rather than through the event, so it runs even when deactivations are not
    // being listened to.
    onDeactivate(kZamknijAplikacje);
    ManagerFlurry::instance().endSession();
    if (Game* game = game_.get()) game->zatrzymajWorkera();
    app_.quit();
}
