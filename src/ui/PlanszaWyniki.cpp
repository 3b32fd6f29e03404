/*
 * Runs the results overlay from opening to closing. The score goes into wynik before koniec, which
 * sizes the score field, puts the buttons on the overlay and starts a chain of delayed calls to
 * tyknij that counts the score up. pokazGwiazdki separately fades in the stars, each setting off a
 * particle burst as its tween starts. A button press goes through reklama first and then to the
 * board. ukryj stops the effects and returns the buttons to their owning pointers, so koniec can
 * open the overlay again.
 */
#include "ui/PlanszaWyniki.h"

#include "Gizmaro.h"
#include "core/Plansza.h"
#include "core/Tekstury.h"
#include "managers/ManagerReklam.h"
#include "platform/assets/AssetManager.h"
#include "platform/particles/ParticleConfig.h"
#include "platform/particles/ParticleSystem.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>
#include <string>

namespace {

constexpr const char* kCzcionka = "Niagara_Engraved_122";
constexpr float kRozmiarCzcionki = 120.0f;

// The width of the widest of `teksty` in the score font, in stage units;
// estimated from the font size when the font cannot be opened.
float najszerszyTekst(const std::vector<std::string>& teksty) {
    float najszerszy = 0;
    // The estimate takes half the font size for each byte of the text: "1234" gives 4 * 120 * 0.5
    // = 240.
    for (const std::string& t : teksty) najszerszy = std::max(najszerszy, static_cast<float>(t.size()) * kRozmiarCzcionki * 0.5f);
    platform::AssetManager* assets = platform::AssetManager::current();
    const std::filesystem::path sciezka = assets ? assets->fontPath(kCzcionka) : std::filesystem::path();
    if (sciezka.empty() || !TTF_WasInit()) return najszerszy;
    TTF_Font* f = TTF_OpenFont(sciezka.string().c_str(), static_cast<int>(kRozmiarCzcionki));
    if (!f) return najszerszy;
    // Measured widths replace the estimate, which could otherwise win the max; a text that cannot
    // be measured is skipped.
    najszerszy = 0;
    for (const std::string& t : teksty) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, t.c_str(), &w, &h) == 0) najszerszy = std::max(najszerszy, static_cast<float>(w));
    }
    TTF_CloseFont(f);
    return najszerszy;
}

std::unique_ptr<platform::Button> przycisk(const char* nazwa, float x, std::function<void()> akcja) {
    auto b = std::make_unique<platform::Button>(tekstura(nazwa));
    // The pivot in the middle makes x the button's centre, so placing it needs no picture width.
    b->setPivotX(b->width() / 2);
    b->setPosition(x, 300.0f);
    b->addEventListener(platform::events::triggered, [a = std::move(akcja)](platform::Event&) { a(); });
    return b;
}

}  // namespace

PlanszaWyniki::PlanszaWyniki(Plansza* plansza) : plansza(plansza) {
    const float W = static_cast<float>(Gizmaro::szerOkna);
    tloWynikow = addChild(std::make_unique<platform::Quad>(W, static_cast<float>(Gizmaro::wysOkna), 0xFFFFFF));
    // The buttons are built here but stay off the display until koniec; with W = 900 their centres
    // are at 300, 450 and 600.
    planszeBtn_ = przycisk("Plansze_koniec_btn", 2 * W / 6, [this] { onPokazPlansze(); });
    replayBtn_ = przycisk("Replay_koniec_btn", 3 * W / 6, [this] { onReplay(); });
    nextBtn_ = przycisk("Next_koniec_btn", 4 * W / 6, [this] { onNext(); });
    for (int i = 0; i < 6; ++i) {
        auto g = std::make_unique<platform::Image>(tekstura("gwiazdka_punktyKoniec"));
        g->setPivot(g->width() / 2, g->height() / 2);
        // Only y is known now; x depends on the width of the score and is set by
        // ustawWynikIGwiazdki.
        g->setY(yGwiazdki(i));
        g->setVisible(false);
        gwiazdki[i] = addChild(std::move(g));
    }
    setVisible(false);
}

PlanszaWyniki::~PlanszaWyniki() { zamknijEfekty(); }

// Even stars stand right of the score and odd ones left, the middle pair 25 units further out.
// With tx = 400 and tw = 160, stars 0 to 5 get 575, 370, 600, 345, 575 and 370.
float PlanszaWyniki::xGwiazdki(int i, float tx, float tw) {
    const int b = strona(i);
    float x = tx - 30 + b * (tw + 45);
    if (i == 2) x += 25;
    if (i == 3) x -= 25;
    return x;
}

// i + strona(i) is 1, 1, 3, 3, 5, 5 for stars 0 to 5, so both stars of a pair share a height: 225,
// 175 or 125.
float PlanszaWyniki::yGwiazdki(int i) { return static_cast<float>(250 - 25 * (i + strona(i))); }

// The same pairing gives delays of 0.25, 0.75 and 1.25 seconds, so the pairs start one after
// another.
double PlanszaWyniki::opoznienieGwiazdki(int i) { return 0.25 * (i + strona(i)); }

// ile counts single stars, not pairs: 4 shows stars 0 to 3, two on each side of the score, and 8
// stops at the six that exist.
void PlanszaWyniki::pokazGwiazdki(unsigned ile) {
    for (int i = 0; i < static_cast<int>(ile) && i < 6; ++i) {
        platform::Image* g = gwiazdki[i];
        g->setVisible(true);
        g->setAlpha(0.0f);
        // The burst reads the star's position when the tween starts, so koniec may still set the
        // star's x until then.
        platform::Juggler::main()
            .tween(*g, 1.0, platform::Ease::ExpoOut)
            .alpha(1.0f)
            .scaleTo(1.0f)
            .delay(opoznienieGwiazdki(i))
            .onStart([this, g] { wybuch(*g); });
    }
}

void PlanszaWyniki::wybuch(platform::Image& gwiazdka) {
    std::optional<platform::ParticleConfig> konfiguracja = konfiguracjaCzasteczek("explosion");
    if (!konfiguracja) return;
    // The texture name the configuration asks for is ignored; the particles are drawn with the
    // star picture.
    auto system = std::make_unique<platform::ParticleSystem>(
        *konfiguracja, [](const std::string&) { return tekstura("gwiazdka_punktyKoniec"); });
    system->setPosition(gwiazdka.x(), gwiazdka.y());
    system->setTouchable(false);
    platform::ParticleSystem* s = addChild(std::move(system));
    platform::Juggler::main().add(*s);
    s->emit(0.2);
    s->addEventListener(platform::events::complete, [s](platform::Event&) { s->destroy(); });
    // Kept as a handle, since the burst may already have destroyed itself when zamknijEfekty goes
    // through the list.
    wybuchy_.push_back(s->handle<platform::DisplayObject>());
}

// The button is reached through one pointer at a time: przycisk owns it off the overlay, widok
// points to it once the display tree owns it. A repeated call finds przycisk empty and just
// restarts the animation.
void PlanszaWyniki::dodajPrzycisk(std::unique_ptr<platform::Button>& przycisk, platform::Button*& widok,
                                  double opoznienie) {
    if (przycisk) widok = addChild(std::move(przycisk));
    if (!widok) return;
    // An old tween left running would fight the new one over y and alpha.
    platform::Juggler::main().removeTweens(widok);
    widok->setY(300.0f - 50.0f);
    widok->setAlpha(0.0f);
    platform::Juggler::main()
        .tween(*widok, 1.0, platform::Ease::BounceOut)
        .y(300.0f)
        .alpha(1.0f)
        .delay(opoznienie);
}

// Needs wynik set beforehand and ileKrokow above 0, as it is a divisor. Each call allows one more
// advert.
void PlanszaWyniki::koniec(bool czyJestKolejna) {
    moznaReklame = true;
    setVisible(true);
    tloWynikow->setAlpha(0.0f);
    platform::Juggler::main().tween(*tloWynikow, 1.0, platform::Ease::QuadOut).alpha(0.8f);

    if (punktyTxt) punktyTxt->destroy();
    auto txt = std::make_unique<platform::TextField>(10.0f, 300.0f, "123", kCzcionka, kRozmiarCzcionki);
    txt->setHAlign(platform::HAlign::Center);
    txt->setVAlign(platform::VAlign::Center);
    txt->setY(24.0f);
    punktyTxt = addChild(std::move(txt));

    dodajPrzycisk(replayBtn_, replayBtn, 0.8);
    dodajPrzycisk(planszeBtn_, planszeBtn, 0.5);
    if (czyJestKolejna) dodajPrzycisk(nextBtn_, nextBtn, 1.1);

    // The full score is centred; the count-up grows from its left edge, in a
    // box wide enough for the widest number it shows (glyphs differ in width,
    // and text drawn at a larger texture scale is a little wider still).
    punktyTxt->setText(std::to_string(wynik));
    // Whole division drops the remainder: 1234 / 20 gives 61, so tick 19 shows 1159 and the last
    // tick shows wynik itself.
    krok = wynik / ileKrokow;
    std::vector<std::string> liczby{punktyTxt->text()};
    for (std::uint32_t k = 1; k < ileKrokow; ++k) liczby.push_back(std::to_string(krok * k));
    szerokoscWyniku_ = najszerszyTekst({punktyTxt->text()}) + 4.0f;
    punktyTxt->setBoxSize(std::max(szerokoscWyniku_, najszerszyTekst(liczby) * 1.1f + 4.0f), 300.0f);
    ustawWynikIGwiazdki();

    punktyTxt->setHAlign(platform::HAlign::Left);
    punktyTxt->setText("");
    aktualnyKrok = 0;
    // A count-up still pending from an earlier call would tick alongside the new one.
    platform::Juggler::main().removeDelayedCall(licznik_);
    licznik_ = platform::Juggler::main().delayedCall(kOdstepKroku, [this] { tyknij(); }, *this);
}

// Centring uses the full score's width, not that of the wider box: a window of 960 and a score of
// 160 put the left edge at 400.
void PlanszaWyniki::ustawWynikIGwiazdki() {
    if (!punktyTxt) return;
    const float tw = szerokoscWyniku_;
    const float tx = static_cast<float>(Gizmaro::szerOkna / 2) - tw / 2;
    punktyTxt->setX(tx);
    for (int i = 0; i < 6; ++i) gwiazdki[i]->setX(xGwiazdki(i, tx, tw));
}

// Moves the parts without restarting the count-up or the tweens. Each button is found through
// whichever of its pointers is set, so those off the overlay are placed too.
void PlanszaWyniki::ulozPonownie() {
    const float W = static_cast<float>(Gizmaro::szerOkna);
    tloWynikow->setSize(W, static_cast<float>(Gizmaro::wysOkna));
    const std::pair<platform::Button*, float> przyciski[] = {
        {planszeBtn ? planszeBtn : planszeBtn_.get(), 2 * W / 6},
        {replayBtn ? replayBtn : replayBtn_.get(), 3 * W / 6},
        {nextBtn ? nextBtn : nextBtn_.get(), 4 * W / 6}};
    for (const auto& [przycisk, x] : przyciski)
        if (przycisk) przycisk->setX(x);
    ustawWynikIGwiazdki();
}

// Shows one step and books the next call until the last tick. With 20 steps a score below 20 shows
// 0 until that tick, as krok is then 0.
void PlanszaWyniki::tyknij() {
    // The call that has just run is spent, so its id must not be cancelled later.
    licznik_ = 0;
    if (!punktyTxt) return;
    ++aktualnyKrok;
    krok = wynik / ileKrokow;
    punktyTxt->setText(std::to_string(aktualnyKrok >= ileKrokow ? wynik : krok * aktualnyKrok));
    if (aktualnyKrok < ileKrokow)
        licznik_ = platform::Juggler::main().delayedCall(kOdstepKroku, [this] { tyknij(); }, *this);
}

// Board 1 asks for no advert. Elsewhere the flag falls after the first request, so further presses
// ask for none until koniec raises it again.
void PlanszaWyniki::reklama() {
    if (!plansza || plansza->nrPlanszy == 1) return;
    if (moznaReklame) ManagerReklam::instance().pokazIntersitals(plansza->nrSetu, plansza->nrPlanszy);
    moznaReklame = false;
}

void PlanszaWyniki::onPokazPlansze() {
    reklama();
    if (plansza) plansza->onPokazPlansze();
}

void PlanszaWyniki::onReplay() {
    reklama();
    if (plansza) plansza->onReplay();
}

void PlanszaWyniki::onNext() {
    reklama();
    if (plansza) plansza->onNext();
}

// Shared by ukryj and the destructor, because the pending calls and tweens refer to this object
// and its children.
void PlanszaWyniki::zamknijEfekty() {
    platform::Juggler& j = platform::Juggler::main();
    j.removeDelayedCall(licznik_);
    licznik_ = 0;
    j.removeTweens(tloWynikow);
    for (platform::Image* g : gwiazdki) j.removeTweens(g);
    for (auto& w : wybuchy_)
        if (platform::DisplayObject* o = w.get()) o->destroy();
    wybuchy_.clear();
}

void PlanszaWyniki::ukryj() {
    zamknijEfekty();
    setVisible(false);
    if (punktyTxt) {
        punktyTxt->destroy();
        // koniec and tyknij test this pointer, so it must not outlive the field.
        punktyTxt = nullptr;
    }
    for (platform::Image* g : gwiazdki) {
        g->setVisible(false);
        g->setScale(1.0f);
    }
    // removeFromParent hands ownership back as a DisplayObject; the cast holds because widok
    // pointed to that same Button. The button keeps its press handler for the next koniec.
    auto zdejmij = [](platform::Button*& widok, std::unique_ptr<platform::Button>& schowek) {
        if (!widok) return;
        platform::Juggler::main().removeTweens(widok);
        std::unique_ptr<platform::DisplayObject> o = widok->removeFromParent();
        schowek.reset(static_cast<platform::Button*>(o.release()));
        widok = nullptr;
    };
    zdejmij(planszeBtn, planszeBtn_);
    zdejmij(replayBtn, replayBtn_);
    zdejmij(nextBtn, nextBtn_);
}
