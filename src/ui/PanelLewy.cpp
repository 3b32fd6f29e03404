/*
 * Slides the whole panel between two x positions and shows its buttons and background only while
 * it is open or moving. ukryty changes when a slide starts, so it tells where the panel is
 * heading, and poUkryciu() hides the parts when a closing slide ends. Vertical positions count
 * from the middle of the window, where the panel's origin lies.
 */
#include "ui/PanelLewy.h"

#include "Gizmaro.h"
#include "core/Game.h"
#include "core/Tekstury.h"
#include "interfaces/IPlanszaPaneli.h"
#include "platform/display/Event.h"
#include "platform/tween/Juggler.h"

PanelLewy::PanelLewy(int szer) : Panel(szer) { init(); }

void PanelLewy::ustawGame(Game& game) { game_ = game.handle<Game>(); }

void PanelLewy::init() {
    // True for screens of up to 6 inches, which get the larger toggle.
    const bool duzy = Gizmaro::przekatnaCale <= 6;

    auto tlo = std::make_unique<platform::Image>(tekstura("PanelLewy_tlo"));
    tlo->setVisible(false);
    grafika = warstwaTla->addChild(std::move(tlo));

    auto btn = std::make_unique<platform::Button>(tekstura("PanelLewy_btn"));
    btn->setPivot(btn->width() / 2, btn->height() / 2);
    if (duzy) {
        btn->setScale(1.4f);
    }
    btn->setX(duzy ? -6.0f : -10.0f);
    btn->addEventListener(platform::events::triggered, [this](platform::Event&) { onKlik(); });
    pokazUkryj = warstwaPrzycisku->addChild(std::move(btn));

    auto plansze = std::make_unique<platform::Button>(tekstura("Plansze_btn"));
    plansze->setPivot(plansze->width() / 2, 0);
    plansze->setScale(0.84f);
    plansze->setVisible(false);
    plansze->addEventListener(platform::events::triggered, [this](platform::Event&) { onPokazPlansze(); });
    planszeBtn = addChild(std::move(plansze));

    auto ustawienia = std::make_unique<platform::Button>(tekstura("Settings_btn"));
    ustawienia->setPivot(ustawienia->width() / 2, 0);
    ustawienia->setScale(0.84f);
    ustawienia->setVisible(false);
    ustawienia->addEventListener(platform::events::triggered, [this](platform::Event&) { onSettings(); });
    ustawieniaBtn = addChild(std::move(ustawienia));

    ulozCzesci();
    ustawPozycje();
}

// Needs every part to exist. For H 400 without a notch, Boards goes to -180 and Settings to -105;
// with a notch, Settings moves to 120 and the toggle to 145, near the lower edge.
void PanelLewy::ulozCzesci() {
    const float H = static_cast<float>(Gizmaro::wysOkna);
    grafika->setScaleY(static_cast<float>(Gizmaro::skalaEkranu));
    // The stretch comes first because the centring below reads the height.
    grafika->setPosition(-138, -grafika->height() / 2);
    pokazUkryj->setY(Gizmaro::notch ? H / 2 - 55 : 0.0f);
    planszeBtn->setPosition(-60, -H / 2 + 20);
    ustawieniaBtn->setPosition(-60, Gizmaro::notch ? H / 2 - 80 : -H / 2 + 95);
}

void PanelLewy::ulozPonownie() {
    platform::Juggler& juggler = platform::Juggler::main();
    // Asked before the tweens are removed, as the answer is lost afterwards. A closing slide cut
    // short here no longer runs its completion, so poUkryciu() is called by hand below.
    const bool wSuwie = juggler.containsTweens(this);
    juggler.removeTweens(this);
    ulozCzesci();
    setPosition(static_cast<float>(ukryty ? X_ZAMKNIETY : X_OTWARTY), static_cast<float>(Gizmaro::wysOkna / 2));
    if (ukryty && wSuwie) poUkryciu();
}

void PanelLewy::ustawPozycje() { setPosition(static_cast<float>(X_ZAMKNIETY), static_cast<float>(Gizmaro::wysOkna / 2)); }

void PanelLewy::pokaz() {
    planszeBtn->setVisible(true);
    ustawieniaBtn->setVisible(true);
    grafika->setVisible(true);
    platform::Juggler::main().tween(*this, CZAS_PRZESUNIECIA).x(static_cast<float>(X_OTWARTY));
    ukryty = false;
    if (plansza) {
        plansza->stopGry();
    }
}

void PanelLewy::ukryj() {
    // The parts stay visible during the slide and are hidden at its end, so they are seen moving
    // out.
    platform::Juggler::main()
        .tween(*this, CZAS_PRZESUNIECIA)
        .x(static_cast<float>(X_ZAMKNIETY))
        .onComplete([this] { poUkryciu(); });
    ukryty = true;
}

void PanelLewy::poUkryciu() {
    planszeBtn->setVisible(false);
    ustawieniaBtn->setVisible(false);
    grafika->setVisible(false);
}

void PanelLewy::onPokazPlansze() {
    // Without a Game to reach, the tap does nothing.
    if (Game* g = game_.get()) {
        g->zmienEkran(Game::WYBORPLANSZY_SCREEN);
    }
}

void PanelLewy::onSettings() {
    if (Game* g = game_.get()) {
        g->zmienEkran(Game::SETTINGS_SCREEN);
    }
}
