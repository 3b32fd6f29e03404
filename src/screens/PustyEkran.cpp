/*
 * Stacks a title, text lines and buttons from the top down, using a running y offset that each
 * added item moves past itself. The order of the calls is therefore the order on the screen, and
 * nothing checks whether the column still fits the window.
 */
#include "screens/PustyEkran.h"

#include "Gizmaro.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

namespace {

constexpr const char* kCzcionka = "Niagara";
constexpr float kSzerPrzycisku = 320.0f;
constexpr float kWysPrzycisku = 44.0f;

}  // namespace

PustyEkran::PustyEkran(const std::string& tytul) {
    setName(tytul);
    setScale(static_cast<float>(1.0 / Gizmaro::skalaEkranu));
    auto tlo = std::make_unique<platform::Quad>(static_cast<float>(Gizmaro::szerOkna),
                                                static_cast<float>(Gizmaro::wysOkna), 0x8FC9E8);
    tlo->setTouchable(false);
    addChild(std::move(tlo));
    auto napis = std::make_unique<platform::TextField>(static_cast<float>(Gizmaro::szerOkna), 60.0f, tytul, kCzcionka,
                                                       34.0f, 0x1B3A57);
    napis->setPosition(0.0f, 20.0f);
    napis->setTouchable(false);
    addChild(std::move(napis));
}

void PustyEkran::dodajNapis(const std::string& tekst) {
    auto napis = std::make_unique<platform::TextField>(static_cast<float>(Gizmaro::szerOkna), 30.0f, tekst, kCzcionka,
                                                       20.0f, 0x1B3A57);
    napis->setPosition(0.0f, nastepnyY_);
    napis->setTouchable(false);
    addChild(std::move(napis));
    // A text line takes 34 units and a button 44 + 12 = 56: a line added first sits at 90, a
    // button after it at 124, and the next item at 180.
    nastepnyY_ += 34.0f;
}

void PustyEkran::dodajPrzycisk(const std::string& tekst, std::function<void()> akcja) {
    const float x = static_cast<float>((Gizmaro::szerOkna - kSzerPrzycisku) / 2);
    auto przycisk = std::make_unique<platform::Sprite>();
    przycisk->setName(tekst);
    przycisk->setPosition(x, nastepnyY_);
    przycisk->addChild(std::make_unique<platform::Quad>(kSzerPrzycisku, kWysPrzycisku, 0xF4B942));
    auto napis = std::make_unique<platform::TextField>(kSzerPrzycisku, kWysPrzycisku, tekst, kCzcionka, 22.0f, 0x1B3A57);
    // The label covers the whole button, so it is kept out of touch handling and the quad beneath
    // takes the touch.
    napis->setTouchable(false);
    przycisk->addChild(std::move(napis));
    platform::Sprite* p = addChild(std::move(przycisk));
    // The action is moved into the listener and called without a test, so it must not be empty.
    p->on<platform::TouchEvent>(platform::events::touch, [akcja = std::move(akcja)](platform::TouchEvent& e) {
        if (e.phase() == platform::TouchPhase::Ended) akcja();
    });
    nastepnyY_ += kWysPrzycisku + 12.0f;
}
