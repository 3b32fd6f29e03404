#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

// The entry of the game: splash, the fixed 800 x 480 stage and the screen
// metrics every screen lays itself out by (all static, read from everywhere).
class Gizmaro {
public:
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
};
