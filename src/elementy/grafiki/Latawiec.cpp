#include "elementy/grafiki/Latawiec.h"

#include "core/Plansza.h"
#include "platform/display/Event.h"
#include "platform/tween/Juggler.h"
#include "core/Tekstury.h"
#include "math/Katy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double kZasiegX = 40, kZasiegY = 12;  // the wander box about home
constexpr double kSzybkosc = 5;                 // px of distance per second of move
constexpr double kNajkrotszyRuch = 0.6;
constexpr double kOdsuniecieKotwicy = 250;      // the anchor this far left of home...
constexpr double kPodPlansza = 50;              // ...and this far below the board
constexpr double kWychylenieWstazki = 20;       // degrees either way
}  // namespace

Latawiec::Latawiec(platform::TextureRef tekstura, std::string nazwa)
    : PrzeciagalnyImage(std::move(tekstura), std::move(nazwa), KLASA) {
    setPivot(kPunktLinki[0], kPunktLinki[1]);
    auto linka = std::make_unique<platform::Image>(::tekstura("linkaLatawca"));
    linkaLatawca = addChild(std::move(linka));
    auto klip = std::make_unique<platform::MovieClip>(::klatki("wstazka_latawca_"), 18.0f);
    klip->setPivot(2, 1);
    klip->setPosition(27, 39);
    wstazka = addChild(std::move(klip));
    platform::Juggler::main().add(*wstazka);
    rysujLinke();
    machajWstazka();
    on<platform::Event>(platform::events::addedToStage, [this](platform::Event&) {
        if (!wystartowal_) init();
    });
}

double Latawiec::losuj(double od, double dla) {
    return std::uniform_real_distribution<double>(od, dla)(los_);
}

void Latawiec::init() {
    wystartowal_ = true;
    posX = x();
    posY = y();
    // Each kite its own wander, the same on every run.
    los_.seed(static_cast<unsigned>(std::abs(posX) * 7919 + std::abs(posY) * 104729) + 1);
    const auto* plansza = dynamic_cast<const Plansza*>(IPlanszaWidokow::dla(*this));
    kotwicaX = posX - kOdsuniecieKotwicy;
    kotwicaY = (plansza ? plansza->wys : 480.0) + kPodPlansza;
    rysujLinke();
    animuj();
}

void Latawiec::animuj() {
    celX = posX + losuj(-kZasiegX, kZasiegX);
    celY = posY + losuj(-kZasiegY, kZasiegY);
    // Further left, more lean to the left: -65 to +15 degrees.
    katCelu = Katy::naRadiany(celX - posX - 25);
    odlegloscCelu = std::hypot(celX - posX, celY - posY);
    czasRuchu = std::max(kNajkrotszyRuch, odlegloscCelu / kSzybkosc);
    tween = &platform::Juggler::main()
                 .tween(*this, czasRuchu, platform::Ease::SineInOut)
                 .x(static_cast<float>(celX))
                 .y(static_cast<float>(celY))
                 .rotation(static_cast<float>(katCelu))
                 .onUpdate([this] { rysujLinke(); })
                 .onComplete([this] { animuj(); });
}

void Latawiec::rysujLinke() {
    linkaLatawca->setPosition(kPunktLinki[0], kPunktLinki[1]);
    const double dx = kotwicaX - x(), dy = kotwicaY - y();
    const double r = rotation();
    // Into the kite's own frame: turned back and, so that a scaled kite's
    // string still ends on the anchor, divided by the scale.
    const double s = scaleY() != 0 ? scaleY() : 1.0;
    linkaX = (dx * std::cos(r) + dy * std::sin(r)) / s;
    linkaY = (-dx * std::sin(r) + dy * std::cos(r)) / s;
    dlugoscLinki = std::hypot(linkaX, linkaY);
    katLinki = std::atan2(linkaY, linkaX);
    linkaLatawca->setScaleY(static_cast<float>(dlugoscLinki / kDlugoscTeksturyLinki));
    // The string texture hangs down its own y axis from its top-left corner.
    linkaLatawca->setRotation(static_cast<float>(katLinki - std::numbers::pi / 2));
}

void Latawiec::machajWstazka() {
    tweenWstazki = &platform::Juggler::main()
                        .tween(*wstazka, losuj(0.5, 1.0), platform::Ease::SineInOut)
                        .rotation(static_cast<float>(Katy::naRadiany(losuj(-kWychylenieWstazki, kWychylenieWstazki))))
                        .onComplete([this] { machajWstazka(); });
}
