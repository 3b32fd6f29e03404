#pragma once

#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/tween/Juggler.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class Plansza;

// The results overlay of a won board: a white backdrop, the score counted up
// in 20 ticks, one to three pairs of stars with bursts, and the buttons
// Boards, Replay and (when the set has one) Next. Everything it starts on the
// frame clock ends when it closes.
class PlanszaWyniki : public platform::Sprite {
public:
    static constexpr std::uint32_t kIleKrokow = 20;
    static constexpr double kOdstepKroku = 0.05;

    explicit PlanszaWyniki(Plansza* plansza);
    ~PlanszaWyniki() override;

    void pokazGwiazdki(unsigned ile);
    void koniec(bool czyJestKolejna);
    void ukryj();
    // The window has new metrics: backdrop, buttons, score and stars placed again.
    void ulozPonownie();

    void onPokazPlansze();
    void onReplay();
    void onNext();

    Plansza* plansza;
    platform::Quad* tloWynikow = nullptr;
    platform::TextField* punktyTxt = nullptr;
    std::uint32_t wynik = 0;
    platform::Button* planszeBtn = nullptr;
    platform::Button* replayBtn = nullptr;
    platform::Button* nextBtn = nullptr;
    std::uint32_t ileKrokow = kIleKrokow;
    std::uint32_t krok = 0;
    std::uint32_t aktualnyKrok = 0;
    bool moznaReklame = false;
    std::array<platform::Image*, 6> gwiazdki{};

    // The x of star i for a score field at tx of width tw.
    static float xGwiazdki(int i, float tx, float tw);
    static float yGwiazdki(int i);
    static double opoznienieGwiazdki(int i);

private:
    static int strona(int i) { return i % 2 == 0 ? 1 : 0; }
    void dodajPrzycisk(std::unique_ptr<platform::Button>& przycisk, platform::Button*& widok, double opoznienie);
    void tyknij();
    // The score field centred on the window, the stars beside it.
    void ustawWynikIGwiazdki();
    void wybuch(platform::Image& gwiazdka);
    void reklama();
    void zamknijEfekty();

    std::unique_ptr<platform::Button> planszeBtn_, replayBtn_, nextBtn_;  // while off the overlay
    std::vector<platform::Handle<platform::DisplayObject>> wybuchy_;
    float szerokoscWyniku_ = 0;  // the full score's width, which the field is centred by
    platform::DelayedCallId licznik_ = 0;
};
