/*
 * Shows the ball, turns a tap into a kick and draws streaks behind fast movement. A tap goes
 * through onTouch, which takes energy here and then has the board send the kick, so this view
 * never moves the ball itself. The streak clips run on the main juggler from the start; update
 * only turns, stretches, fades or hides them, from the speed fields that must be set beforehand.
 */
#include "elementy/dynamiczne/Pilka_Widok.h"

#include "core/Tekstury.h"
#include "interfaces/IPlanszaWidokow.h"
#include "managers/ManagerAnimacjiFX.h"
#include "managers/ManagerZyc.h"
#include "math/Konwersja.h"
#include "platform/display/Event.h"
#include "platform/tween/Juggler.h"

#include <cmath>

namespace {

constexpr const char* TEKSTURA = "Pilka";
constexpr const char* SMUGI[] = {"blur1_", "blur2_", "blur3_"};
constexpr double FPS_SMUG = 16;
const std::vector<std::string> DZWIEKI_UDERZEN = {"22130319", "22130321"};

}  // namespace

ZasobyGry Pilka_Widok::zasoby() {
    return {.tekstury = {TEKSTURA}, .prefiksy = {std::begin(SMUGI), std::end(SMUGI)}, .dzwieki = DZWIEKI_UDERZEN};
}

// Angle and scale from the record are ignored: the ball starts upright at scale 1.
Pilka_Widok::Pilka_Widok(std::int32_t id, double posX, double posY, double, double, std::uint32_t, std::int32_t)
    : Przeszkoda_Widok(id, posX, posY, 0.0, 1.0) {
    dzwiekiUderzen = DZWIEKI_UDERZEN;
    _grafika(TEKSTURA);

    auto obszar = std::make_unique<platform::Image>(tekstura(TEKSTURA));
    // The pivot in the middle makes the fourfold area grow evenly around the ball; at alpha 0.005
    // it can hardly be seen.
    obszar->setPivot(obszar->width() / 2, obszar->height() / 2);
    obszar->setScale(4.0f);
    obszar->setAlpha(0.005f);
    addChild(std::move(obszar));

    animacja = dodajSmuge(SMUGI[0]);
    smuga2 = dodajSmuge(SMUGI[1]);
    smuga3 = dodajSmuge(SMUGI[2]);
    const float w1 = animacja->width();
    // A pivot at the right edge lays each streak to the left of the ball's centre, behind a ball
    // moving right. The first sits 5 further back, the other two 7 to either side. The width is
    // taken here, before update stretches the clips.
    animacja->setPivot(w1 + 5, animacja->height() / 2);
    smuga2->setPivot(w1, smuga2->height() / 2 - 7);
    smuga3->setPivot(w1, smuga3->height() / 2 + 7);

    on<platform::TouchEvent>(platform::events::touch, [this](platform::TouchEvent& e) { onTouch(e); });
}

Pilka_Widok::~Pilka_Widok() = default;

platform::MovieClip* Pilka_Widok::dodajSmuge(const char* prefiks) {
    std::unique_ptr<platform::MovieClip> smuga = ManagerAnimacjiFX::instancja().pobierzAnimacje(prefiks, FPS_SMUG);
    smuga->setLoop(true);
    smuga->setAlpha(0.0f);
    smuga->play();
    // The view owns the clip as its child; the returned pointer is borrowed.
    platform::MovieClip* raw = addChild(std::move(smuga));
    platform::Juggler::main().add(*raw);
    return raw;
}

void Pilka_Widok::onTouch(platform::TouchEvent& event) {
    // Moves and releases of the same finger are skipped, so one tap counts once.
    if (event.phase() != platform::TouchPhase::Began) {
        return;
    }
    dotyk = event.touchId();
    odbij();
    wyslijOdbicie();
}

void Pilka_Widok::odbij() {
    ManagerZyc& zycia = ManagerZyc::instance();
    if (zycia.ileZyc() > 0) {
        zycia.dodajZycia(-1);
        if (IPlanszaWidokow* plansza = IPlanszaWidokow::dla(*this)) {
            plansza->odswiezBaterie();
        }
    }
}

void Pilka_Widok::wyslijOdbicie() {
    if (IPlanszaWidokow* plansza = IPlanszaWidokow::dla(*this)) {
        plansza->odbijPilke();
    }
}

void Pilka_Widok::update() {
    // The sum of both parts, not the vector's length: 300 and 400 give 700, which passes the
    // threshold of 600. The streaks then get alpha 0.12 and half their length.
    szybkosc = Konwersja::wartoscBezwzgledna(predkoscX) + Konwersja::wartoscBezwzgledna(predkoscY);
    platform::MovieClip* smugi[] = {animacja, smuga2, smuga3};
    if (szybkosc > PROG_SMUG) {
        rot = std::atan2(predkoscY, predkoscX);
        for (platform::MovieClip* smuga : smugi) {
            // The streaks are children and turn with the ball, so its own rotation is taken off to
            // keep them along the flight.
            smuga->setRotation(static_cast<float>(rot - rotation()));
            smuga->setAlpha(static_cast<float>(szybkosc / 6000.0));
            smuga->setScaleX(static_cast<float>(szybkosc / 1400.0));
            smuga->setVisible(true);
        }
    } else {
        ukryjSmugi();
    }
}

void Pilka_Widok::ukryjSmugi() {
    for (platform::MovieClip* smuga : {animacja, smuga2, smuga3}) {
        smuga->setVisible(false);
    }
}
