/*
 * Draws a magnet with its dotted range ring and launches animated arrows on each update. Arrows
 * move from two pools into one layer, whose child count limits further launches.
 */
#include "elementy/sily/Magnes_Widok.h"

#include "core/Tekstury.h"
#include "elementy/grafiki/StrzalkaMagnesBlue.h"
#include "elementy/grafiki/StrzalkaMagnesRed.h"
#include "platform/display/Image.h"
#include "math/Katy.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr const char* TEKSTURA = "magnes";
constexpr const char* TEKSTURA_KROPKI = "magnes_obwodka_kropka";

}  // namespace

ZasobyGry Magnes_Widok::zasoby() {
    return {.tekstury = {TEKSTURA, TEKSTURA_KROPKI},
            .prefiksy = {StrzalkaMagnesRed::WYGLAD.klip, StrzalkaMagnesBlue::WYGLAD.klip}};
}

Magnes_Widok::Magnes_Widok(std::uint32_t id) : Sila_Widok(id) {
    auto zasieg = std::make_unique<platform::Sprite>();
    zasieg->setTouchable(false);
    // Added before the arrow layer, so arrows are drawn over the dots.
    warstwaZasiegu = addChild(std::move(zasieg));
    auto strzalki = std::make_unique<platform::Sprite>();
    strzalki->setTouchable(false);
    warstwaStrzalek = addChild(std::move(strzalki));
    _grafika(TEKSTURA);
    rysujZasieg();
    utworzPule();
}

void Magnes_Widok::rysujZasieg() {
    // Clearing first lets the ring be redrawn without doubling the dots.
    wyczyscZasieg();
    // In degrees: for r = 120 the step is about 0.716, n is 502, and the loop places 503 dots,
    // counting the one at 0.
    const double krok = 1.5 * 360 / (2 * std::numbers::pi * r);  // one dot per 1.5 px of arc
    const double n = std::floor(360 / krok);
    const platform::TextureRef kropka = tekstura(TEKSTURA_KROPKI);
    for (double i = 0; i <= n; ++i) {
        auto img = std::make_unique<platform::Image>(kropka);
        img->setPivot(img->width() / 2, img->height() / 2);
        img->setPosition(static_cast<float>(r * std::cos(Katy::naRadiany(i * krok))),
                         static_cast<float>(r * std::sin(Katy::naRadiany(i * krok))));
        warstwaZasiegu->addChild(std::move(img));
    }
}

void Magnes_Widok::wyczyscZasieg() { warstwaZasiegu->destroyChildren(); }

void Magnes_Widok::utworzPule() {
    pulaStrzalek.utworz([this] { return std::make_unique<StrzalkaMagnesRed>(losuj); }, PULA);
    pulaStrzalekNiebieskich.utworz([this] { return std::make_unique<StrzalkaMagnesBlue>(losuj); }, PULA);
}

void Magnes_Widok::update() {
    // The limit is tested before a pair is added, so 79 arrows can still become 81.
    if (warstwaStrzalek->numChildren() >= maxStrzalek) {
        return;
    }
    std::unique_ptr<StrzalkaMagnesu> czerwona = pulaStrzalek.pobierz();
    czerwona->odlegloscPrzelotu = r - 50;
    strzalka = warstwaStrzalek->addChild(std::move(czerwona));
    // 110, 120, ..., 430 degrees: the ring less the 40 degrees about the lane.
    katStrzalki = 10 * std::floor(losuj() * 32 + 0.5) + 110;
    const double k = Katy::naRadiany(katStrzalki);
    strzalka->setPosition(static_cast<float>(r * std::cos(k)), static_cast<float>(r * std::sin(k)));
    // Turned by k plus a quarter turn, the arrow's local +y points from the ring to the centre.
    strzalka->setRotation(static_cast<float>(k + std::numbers::pi / 2));
    strzalka->animuj();

    std::unique_ptr<StrzalkaMagnesu> niebieska = pulaStrzalekNiebieskich.pobierz();
    niebieska->odlegloscPrzelotu = r - 10;
    strzalkaNiebieska = warstwaStrzalek->addChild(std::move(niebieska));
    // Gives -20, -10, 0, 10 or 20, spreading the blue arrows across the lane's width.
    strzalkaNiebieska->setX(static_cast<float>(10 * std::floor(losuj() * 4 + 0.5) - 20));
    strzalkaNiebieska->animuj();
}
