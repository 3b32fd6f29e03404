/*
 * Builds the title screen and carries the first run from the privacy question to the stored
 * answers. The constructor creates the children from back to front, then reads the store: a stored
 * consent enables Play and Obstacles, otherwise the privacy bubble opens. acceptedPrivacyPolice()
 * follows it with the notch bubble, and zapiszNotch() enables the buttons and schedules the write.
 * przejmijStan() picks this sequence up from a replaced screen. Screen changes go through the Game
 * handle, which is tested before use.
 */
#include "screens/WelcomeScreen.h"

#include "Gizmaro.h"
#include "core/Game.h"
#include "core/ZapisOdczyt.h"
#include "platform/store/Store.h"
#include "platform/tween/Juggler.h"
#include "screens/OknoNotch.h"
#include "screens/OknoPrivacyPolicy.h"
#include "core/Tekstury.h"

#include <cmath>
#include <string>

WelcomeScreen::WelcomeScreen(Game& g) : game(g.handle<Game>()) {
    const float W = static_cast<float>(Gizmaro::szerOkna);
    setScale(static_cast<float>(1.0 / Gizmaro::skalaEkranu));
    wstawTloMain();
    wstawGlownaGrafike();

    // Captions go on at once, their buttons above them afterwards.
    auto play = przyciskGlowny("PLAY_main", "play_podpis", W / 4, play_podpis);
    auto bosses = przyciskGlowny("BOSSES_main", "bosses_podpis", W / 2, bosses_podpis);
    auto obstacles = przyciskGlowny("OBSTACLES_main", "obstacles_podpis", 3 * W / 4, obstacles_podpis);
    auto settings = std::make_unique<platform::Button>(tekstura("Settings_btn"));
    // The raw pointer is taken before the move, because ustawBtnSettings() already places the
    // button through it while it is still outside the tree.
    btnSettings = settings.get();
    ustawBtnSettings();

    playBtn = addChild(std::move(play));
    bossesBtn = addChild(std::move(bosses));
    obstaclesBtn = addChild(std::move(obstacles));
    addChild(std::move(settings));
    // A disabled Play button doubles as the mark of unanswered questions: przejmijStan() reads it
    // on both screens. wlaczPlayBtn() lifts the block for Play and Obstacles, not for Bosses.
    playBtn->setEnabled(false);
    bossesBtn->setEnabled(false);
    obstaclesBtn->setEnabled(false);
    playBtn->addEventListener(platform::events::triggered, [this](platform::Event&) { onPlay(); });
    bossesBtn->addEventListener(platform::events::triggered, [this](platform::Event&) { onBosses(); });
    obstaclesBtn->addEventListener(platform::events::triggered, [this](platform::Event&) { onObstacles(); });
    btnSettings->addEventListener(platform::events::triggered, [this](platform::Event&) { onSettings(); });

    gwiazdka = addChild(std::make_unique<platform::Image>(tekstura("gwiazdka_punktyFront")));
    gwiazdka->setTouchable(false);
    punktyTxt = addChild(std::make_unique<platform::TextField>(100.0f, 20.0f, "0", "PlaytimeFont", 20.0f, 0xFFFFFF));
    punktyTxt->setTouchable(false);

    // Needs the buttons in place, since it may enable two of them and moves the settings button.
    // It runs before ustawPunkty() so that the badge is placed with the margins that hold once the
    // stored notch choice is applied.
    czyBylAkceptOknoPrivacy();
    ustawPunkty(ZapisOdczyt::instance().ileGwiazdek());
}

// The caption joins the tree here, while the button is returned unattached and belongs to the
// caller. Centre pivots make x the middle of both. The first parameter hides the function of the
// same name, hence ::tekstura.
std::unique_ptr<platform::Button> WelcomeScreen::przyciskGlowny(const char* tekstura, const char* podpis, float x,
                                                                platform::Image*& obrazPodpisu) {
    const float H = static_cast<float>(Gizmaro::wysOkna);
    obrazPodpisu = addChild(std::make_unique<platform::Image>(::tekstura(podpis)));
    obrazPodpisu->setPivot(obrazPodpisu->width() / 2, obrazPodpisu->height() / 2);
    obrazPodpisu->setPosition(x, H - 20);
    obrazPodpisu->setTouchable(false);
    auto b = std::make_unique<platform::Button>(::tekstura(tekstura));
    b->setPivot(b->width() / 2, b->height() / 2);
    b->setPosition(x, H - 85);
    return b;
}

void WelcomeScreen::wstawTloMain() { tlo = addChild(std::make_unique<TloMenu>()); }

void WelcomeScreen::wstawGlownaGrafike() {
    const float W = static_cast<float>(Gizmaro::szerOkna), H = static_cast<float>(Gizmaro::wysOkna);
    FRONT = addChild(std::make_unique<platform::Sprite>());
    FRONT->setTouchable(false);
    frontLewa = FRONT->addChild(std::make_unique<platform::Image>(tekstura("FRONT_lewa")));
    frontPrawa = FRONT->addChild(std::make_unique<platform::Image>(tekstura("FRONT_prawa")));
    frontPrawa->setX(frontLewa->width());
    // Placed after both halves are in, so that the width covers the pair; the art then sits
    // centred, 50 above the middle.
    FRONT->setPosition((W - FRONT->width()) / 2, (H - FRONT->height()) / 2 - 50);

    struct Chmura {
        const char* nazwa;
        float x, y;
        platform::Image** pole;
    };
    // Each row writes its new image through `pole` into a member. Texture numbers and member
    // numbers do not match, and one texture serves two clouds.
    const Chmura chmury[] = {{"chmura_5", 60, -60, &chmura_1},
                             {"chmura_4", 250, -60, &chmura_2},
                             {"chmura_4", 450, -40, &chmura_3},
                             {"chmura_12", 670, -40, &chmura_4}};
    for (const Chmura& c : chmury) {
        *c.pole = addChild(std::make_unique<platform::Image>(tekstura(c.nazwa)));
        (*c.pole)->setPosition(c.x, c.y);
        (*c.pole)->setTouchable(false);
    }
}

// Three states of the old screen matter. If its Play was enabled, the privacy bubble built here
// goes and the buttons are enabled; if its notch bubble was up and not closing, that question is
// asked again here; otherwise this screen stays as built. No write is scheduled, because the one
// started by the old screen outlives it.
void WelcomeScreen::przejmijStan(IScreen& inny) {
    auto* stary = dynamic_cast<WelcomeScreen*>(&inny);
    // Built from the store, which holds the answers a second after the notch one.
    if (!stary || playBtn->enabled()) return;
    const bool odpowiedziano = stary->playBtn->enabled();
    const bool pytaONotch = stary->oknoNotch && !stary->oknoNotch->ukrywany();
    if (!odpowiedziano && !pytaONotch) return;
    if (oknoPrivacy) {
        oknoPrivacy->destroy();
        oknoPrivacy = nullptr;
    }
    notchWybor = stary->notchWybor;
    if (odpowiedziano) wlaczPlayBtn();
    else wstawOknoNotch();
}

// A missing entry or one of another type fails is_boolean() and is ignored, which also keeps
// get<bool>() from throwing. A stored notch value of false is applied like true, whereas consent
// counts only when it is true.
void WelcomeScreen::czyBylAkceptOknoPrivacy() {
    const platform::Store& zapisLokalny = platform::Store::open(kStore);
    const nlohmann::json notch = zapisLokalny.get("notchYES");
    if (notch.is_boolean()) Gizmaro::ustawNotch(notch.get<bool>());
    const nlohmann::json zgoda = zapisLokalny.get("privacypolicyYES");
    if (zgoda.is_boolean() && zgoda.get<bool>()) wlaczPlayBtn();
    else wstawOknoPrivacy();
    // The constructor placed this button before the stored notch choice was applied, so its
    // margins are read again.
    ustawBtnSettings();
    if (Game* g = game.get()) g->ustawBackButton();
}

void WelcomeScreen::ustawBtnSettings() {
    btnSettings->setPosition(static_cast<float>(Gizmaro::szerOkna - btnSettings->width() - Gizmaro::marginesNotchX),
                             static_cast<float>(Gizmaro::marginesNotchY + 4));
}

// For whole totals the steps fall where the number gains a digit: 9 gives 0.55, 55 gives 0.67 +
// 0.0715 = 0.7415, and 100 or more gives 1.
double WelcomeScreen::skalaGwiazdki(double suma) {
    if (suma < 10) return 0.55;
    if (suma < 100) return 0.67 + suma * 0.13 / 100;
    return 1.0;
}

// The star is scaled and placed first, because the text is centred on its resulting box. With the
// star at x 5 and 60 wide, a text 100 wide starts at 5 + 30 - 50 = -15.
void WelcomeScreen::ustawPunkty(double suma) {
    gwiazdka->setScale(static_cast<float>(skalaGwiazdki(suma)));
    gwiazdka->setPosition(static_cast<float>(5 + Gizmaro::marginesNotchX), static_cast<float>(5 + Gizmaro::marginesNotchY));
    punktyTxt->setText(std::to_string(static_cast<long long>(std::llround(suma))));
    punktyTxt->setPosition(gwiazdka->x() + gwiazdka->width() / 2 - punktyTxt->width() / 2,
                           gwiazdka->y() + gwiazdka->height() / 2 - punktyTxt->height() / 2);
}

void WelcomeScreen::wlaczPlayBtn() {
    playBtn->setEnabled(true);
    obstaclesBtn->setEnabled(true);
}

// The room is what remains between the anchor and the right edge: in a window 800 wide the anchor
// is at x 450 and the room is 350.
void WelcomeScreen::wstawDymek(OknoDymek& okno) {
    okno.setPosition(static_cast<float>(Gizmaro::szerOkna / 2 + 50), static_cast<float>(Gizmaro::wysOkna / 2 + 20));
    // Fitted to the room right of the anchor on small screens, and on any
    // screen where the art would run past the right edge.
    const double miejsce = Gizmaro::szerOkna / 2 - 50;
    if (Gizmaro::przekatnaCale < 7 || okno.dymek->width() > miejsce) okno.skaluj(miejsce);
}

void WelcomeScreen::wstawOknoPrivacy() {
    auto okno = std::make_unique<OknoPrivacyPolicy>();
    wstawDymek(*okno);
    oknoPrivacy = addChild(std::move(okno));
}

void WelcomeScreen::wstawOknoNotch() {
    auto okno = std::make_unique<OknoNotch>();
    wstawDymek(*okno);
    oknoNotch = addChild(std::move(okno));
}

void WelcomeScreen::acceptedPrivacyPolice() { wstawOknoNotch(); }

// The field only remembers the answer for przejmijStan(); the delayed write stores Gizmaro::notch
// instead.
void WelcomeScreen::zapiszNotch(bool odpowiedz) {
    notchWybor = odpowiedz;
    pokazGlownePlay();
}

void WelcomeScreen::pokazGlownePlay() {
    wlaczPlayBtn();
    // Not owned by the screen: the answer is stored even if the screen ends first.
    platform::Juggler::main().delayedCall(kOpoznienieZapisu, [] { onTimeEnd(); });
}

// Uses the store and global state alone, so it needs no living screen. Consent is written together
// with the notch mode, once the second question has been answered.
void WelcomeScreen::onTimeEnd() {
    platform::Store& zapisLokalny = platform::Store::open(kStore);
    zapisLokalny.set("privacypolicyYES", true);
    // The mode in force now: the settings tick may have changed the answer since.
    zapisLokalny.set("notchYES", Gizmaro::notch);
    zapisLokalny.flush();
}

void WelcomeScreen::onPlay() {
    if (Game* g = game.get()) g->zmienEkran(Game::WYBORSETU_SCREEN);
}

void WelcomeScreen::onBosses() {}

void WelcomeScreen::onObstacles() {
    if (Game* g = game.get()) g->zmienEkran(Game::OBSTACLES_SCREEN);
}

void WelcomeScreen::onSettings() {
    if (Game* g = game.get()) g->zmienEkran(Game::SETTINGS_SCREEN);
}
