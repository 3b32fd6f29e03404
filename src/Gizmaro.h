#pragma once

#include "core/Game.h"
#include "platform/display/Sprite.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Application;
class AudioDevice;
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
    };

    static constexpr const char* kZamknijAplikacje = "zamknijAplikacje";
    enum class Splash { LO, MID, HI, XHI };

    // Shows the splash, computes the metrics, builds the root Game on the
    // stage and listens to the application's lifecycle events.
    Gizmaro(platform::Application& app, Ustawienia ustawienia);
    ~Gizmaro();
    Gizmaro(const Gizmaro&) = delete;
    Gizmaro& operator=(const Gizmaro&) = delete;

    Game* game() const { return game_.get(); }
    platform::Application& app() { return app_; }

    void onResize();
    // `typ` kZamknijAplikacje also stops rendering (the back key, the window's close).
    void onDeactivate(const std::string& typ = {});
    void onActivate();
    // The device back key: the closing deactivate, then the analytics
    // session ends; the window then goes to the background.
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

    platform::Application& app_;
    std::unique_ptr<platform::AudioDevice> audio_;
    Ustawienia ustawienia_;
    platform::Handle<Game> game_;
    platform::DisplayObject* splash_ = nullptr;
    // Both are heard at first; after a deactivate only activate, and back.
    bool slyszyDeaktywacje_ = true;
    bool slyszyAktywacje_ = true;
    std::vector<std::uint64_t> sluchacze_;
};
