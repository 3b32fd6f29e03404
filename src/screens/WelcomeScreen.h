#pragma once

#include "interfaces/IScreen.h"
#include "platform/display/Button.h"
#include "platform/display/Handle.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "screens/TloMenu.h"

#include <memory>

class Game;
class OknoDymek;
class OknoNotch;
class OknoPrivacyPolicy;

// The first screen: title art on the menu background, Play, Bosses and
// Obstacles, the settings button and the star total. On the first run it
// asks the privacy and notch questions, and Play and Obstacles wait for the
// answers; every build applies the stored notch choice.
class WelcomeScreen : public IScreen {
public:
    static constexpr const char* kStore = "privacypolicy";
    static constexpr double kOpoznienieZapisu = 1.0;  // seconds after the notch answer

    explicit WelcomeScreen(Game& game);

    // Called by the bubbles.
    void acceptedPrivacyPolice();
    void zapiszNotch(bool odpowiedz);

    // The first-run question the old screen had come to, or its answer.
    void przejmijStan(IScreen& stary) override;

    void czyBylAkceptOknoPrivacy();
    void ustawBtnSettings();
    void ustawPunkty(double suma);
    void pokazGlownePlay();
    void wlaczPlayBtn();
    void wstawOknoPrivacy();
    void wstawOknoNotch();
    void wstawTloMain();
    // The delayed first-run write. It belongs to no screen: it runs also when
    // the screen has ended, and stores the notch mode in force when it runs.
    static void onTimeEnd();
    // The badge's scale for a star total.
    static double skalaGwiazdki(double suma);

    platform::Handle<Game> game;
    TloMenu* tlo = nullptr;
    platform::Sprite* FRONT = nullptr;
    platform::Image* frontLewa = nullptr;
    platform::Image* frontPrawa = nullptr;
    platform::Image* chmura_1 = nullptr;
    platform::Image* chmura_2 = nullptr;
    platform::Image* chmura_3 = nullptr;
    platform::Image* chmura_4 = nullptr;
    platform::Button* playBtn = nullptr;
    platform::Button* bossesBtn = nullptr;
    platform::Button* obstaclesBtn = nullptr;
    platform::Button* btnSettings = nullptr;
    platform::Image* play_podpis = nullptr;
    platform::Image* bosses_podpis = nullptr;
    platform::Image* obstacles_podpis = nullptr;
    platform::Image* gwiazdka = nullptr;
    platform::TextField* punktyTxt = nullptr;
    OknoPrivacyPolicy* oknoPrivacy = nullptr;
    OknoNotch* oknoNotch = nullptr;
    bool notchWybor = false;

private:
    void wstawGlownaGrafike();
    std::unique_ptr<platform::Button> przyciskGlowny(const char* tekstura, const char* podpis, float x,
                                                     platform::Image*& obrazPodpisu);
    void wstawDymek(OknoDymek& okno);
    void onPlay();
    void onBosses();
    void onObstacles();
    void onSettings();
};
