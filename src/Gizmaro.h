#pragma once

#include "core/Game.h"
#include "platform/display/Sprite.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Application;
class AudioDevice;
class DirectoryLock;
class Event;
}  // namespace platform

// The entry of the game: splash, the fixed 800 x 480 stage and the screen
// metrics every screen lays itself out by (all static, read from everywhere).
class Gizmaro {
public:
    // Where the process runs; the defaults are the shipped game's.
    struct Ustawienia {
        std::filesystem::path katalogAssetow;  // empty: the default asset folder
        platform::Worker::Mode trybWorkera = platform::Worker::Mode::Thread;
        // Seconds of loading work per frame; unset: kBudzetLadowania in a
        // window, one file a frame headless (its frames repeat run to run).
        std::optional<double> budzetLadowania;
    };

    static constexpr const char* kZamknijAplikacje = "zamknijAplikacje";
    enum class Splash { LO, MID, HI, XHI };

    // Takes the folder of saved games for this run, shows the splash,
    // computes the metrics, builds the root Game on the stage and listens to
    // the application's lifecycle events. When another run holds the folder
    // it says so (stderr and, with a display, a message window) and builds
    // nothing: no store is touched.
    Gizmaro(platform::Application& app, Ustawienia ustawienia);
    ~Gizmaro();
    Gizmaro(const Gizmaro&) = delete;
    Gizmaro& operator=(const Gizmaro&) = delete;

    Game* game() const { return game_.get(); }
    // False when another run holds the folder of saved games.
    bool dziala() const { return !drugaKopia_; }
    platform::Application& app() { return app_; }

    void onResize();
    // `typ` kZamknijAplikacje also stops rendering (the back key, the window's close).
    void onDeactivate(const std::string& typ = {});
    void onActivate();
    // Escape or the device back key. Where the on-screen back button is shown
    // it does what that button does; elsewhere it leaves the game: the window
    // is asked to minimise, and once it really has, the closing deactivate
    // runs and the analytics session ends.
    void onBackKey();
    // The window's close: the back-key path, the worker joined, the loop ends.
    void onClose();

    // The splash for a full-screen width in pixels.
    static Splash dobierzSplash(int szerokoscPx);
    bool splashWidoczny() const { return splash_ != nullptr; }

    static constexpr double kSzerStage = 800.0;
    static constexpr double kWysStage = 480.0;
    // Used when the platform reports no usable screen density.
    static constexpr double kDomyslnaPrzekatna = 15.0;
    // Seconds within which a deactivate after the back key counts as leaving.
    static constexpr double kCzasNaWyjscie = 1.0;
    // Seconds of loading work a frame of a window takes at most, about.
    static constexpr double kBudzetLadowania = 0.008;

    // Visible window in layout units (whole numbers) and in stage units.
    static double szerOkna;
    static double wysOkna;
    static double szerOknaStage;
    static double wysOknaStage;
    static SDL_Rect obszarRysowania;  // the viewport, screen pixels
    static SDL_Rect obszarEkranu;     // (0, 0, W, H)
    static double skalaTekstur;
    static double skalaEkranu;
    static double przekatnaCale;
    static bool notch;
    static std::uint32_t marginesNotchX;
    static std::uint32_t marginesNotchY;
    static std::uint32_t marginesNotchBok;

    static void ustawNotch(bool on);

    // Every metric for a visible screen of W x H pixels at `dpi` dots per
    // inch (0, negative or not finite: unknown, giving the default diagonal).
    static void obliczMetryki(int W, int H, double dpi);
    // The texture scale for a content scale factor: the first of 1, 1.2, 1.6
    // not below it, else 1.6.
    static double dobierzSkale(double v);
    // Nearest whole number, halves upwards.
    static double rnd(double x);

private:
    static constexpr std::array<double, 3> skaleTekstur{1.0, 1.2, 1.6};

    void wstawSplash();
    void usunSplash();

    // True (and nothing more is done) when another run holds the saved games.
    bool zajmijZapisy();

    platform::Application& app_;
    std::unique_ptr<platform::DirectoryLock> zamekZapisow_;
    bool drugaKopia_ = false;
    std::unique_ptr<platform::AudioDevice> audio_;
    Ustawienia ustawienia_;
    platform::Handle<Game> game_;
    platform::DisplayObject* splash_ = nullptr;
    // Both are heard at first; after a deactivate only activate, and back.
    bool slyszyDeaktywacje_ = true;
    bool slyszyAktywacje_ = true;
    // When the back key last asked the window to go; a deactivate soon after
    // is that leaving.
    std::optional<double> opuszczanie_;
    std::vector<std::uint64_t> sluchacze_;
};
