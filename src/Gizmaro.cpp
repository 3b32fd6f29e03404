#include "Gizmaro.h"

#include <algorithm>
#include <cmath>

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

double Gizmaro::rnd(double x) { return std::floor(x + 0.5); }

void Gizmaro::ustawNotch(bool on) {
    notch = on;
    marginesNotchX = on ? 8 : 0;
    marginesNotchY = on ? 8 : 0;
    marginesNotchBok = on ? 38 : 0;
}

double Gizmaro::dobierzSkale(double v) {
    for (double skala : skaleTekstur)
        if (skala >= v) return skala;
    return skaleTekstur.back();
}

void Gizmaro::obliczMetryki(int W, int H, double dpi) {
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

    if (dpi > 0.0 && std::isfinite(dpi)) przekatnaCale = rnd(std::hypot(W / dpi, H / dpi));
    else przekatnaCale = kDomyslnaPrzekatna;

    const double dW = kSzerStage * s - W;
    const double dH = kWysStage * s - H;
    szerOknaStage = kSzerStage - rnd(dW / c);
    wysOknaStage = kWysStage - rnd(dH / c);
    szerOkna = rnd(skalaEkranu * szerOknaStage);
    wysOkna = rnd(skalaEkranu * wysOknaStage);
}
