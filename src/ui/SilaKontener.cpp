/*
 * Offers one force kind in the shop and lets the player drag it onto the board. A press puts a
 * view of the force above the shop; moves shift the icon, transparent by then, and the view
 * follows its centre. The release puts everything back and asks the board to add the force, and
 * the shop takes the coins once the board accepts. Touches are ignored while the game runs, and
 * dotyk_ ties a drag to one finger.
 */
#include "ui/SilaKontener.h"

#include "Gizmaro.h"
#include "elementy/RejestrWidokow.h"
#include "elementy/Sila_Widok.h"
#include "core/Tekstury.h"
#include "interfaces/IPlanszaPaneli.h"
#include "platform/display/Event.h"
#include "ui/PanelPrawy.h"

#include <algorithm>
#include <exception>

// nazwaKlasy is worked out from the member sila, so sila must be declared before it. The height is
// taken before rysujMonety, which stacks the coins by it.
SilaKontener::SilaKontener(std::string sila_, double cena_, PanelPrawy* sklep)
    : sila(std::move(sila_)), cena(cena_), nazwaKlasy(ustawNazweKlasy(sila)), sklep_(sklep) {
    stosMonet = addChild(std::make_unique<platform::Sprite>());
    stosMonet->setTouchable(false);
    wglebienie = addChild(std::make_unique<platform::Image>(tekstura(nazwaKlasy + "_wglab")));
    wglebienie->setTouchable(false);
    grafika = addChild(std::make_unique<platform::Image>(tekstura(nazwaKlasy + "_ikonka")));
    wysokosc_ = std::max(wglebienie->height(), grafika->height());
    rysujMonety();
    grafika->on<platform::TouchEvent>(platform::events::touch, [this](platform::TouchEvent& e) { onTouch(e); });
}

// The part after the last dot names the textures: "a.b.Sila" gives "Sila", and a name without a
// dot is kept whole.
std::string SilaKontener::ustawNazweKlasy(const std::string& sila) {
    const std::size_t kropka = sila.rfind('.');
    return kropka == std::string::npos ? sila : sila.substr(kropka + 1);
}

// A fractional price loses its fraction. With a height of 60 and a price of 3 the coins lie at y
// 45, 41 and 37.
void SilaKontener::rysujMonety() {
    for (int i = 0; i < static_cast<int>(cena); ++i) {
        auto moneta = std::make_unique<platform::Image>(tekstura("moneta"));
        moneta->setPosition(0, wysokosc_ - 15 - 4.0f * static_cast<float>(i));
        stosMonet->addChild(std::move(moneta));
    }
}

void SilaKontener::aktywuj() {
    czyAktywny_ = true;
    grafika->setVisible(true);
    grafika->setTouchable(true);
    stosMonet->setVisible(true);
}

// wglebienie stays visible, so the holder's place is not left blank.
void SilaKontener::dezaktywuj() {
    czyAktywny_ = false;
    grafika->setVisible(false);
    grafika->setTouchable(false);
    stosMonet->setVisible(false);
}

// Also ends a normal drop. The icon must return to (0, 0), because the next drag sets its position
// as a distance from there.
void SilaKontener::anulujPrzeciaganie() {
    dotyk_ = -1;
    grafika->setPosition(0, 0);
    grafika->setAlpha(1.0f);
    if (obrazPrzeciagania) obrazPrzeciagania->destroy();
    obrazPrzeciagania = nullptr;
}

void SilaKontener::pokazObrazPrzeciagania() {
    std::unique_ptr<Sila_Widok> widok;
    try {
        widok = RejestrWidokow::instance().utworzSile(sila, 0);
    } catch (const std::exception&) {
        return;  // a kind without a view yet: the icon itself is dragged
    }
    widok->setTouchable(false);
    // Above the whole shop, so the other holders never hide it.
    platform::Sprite* nad = sklep_ ? static_cast<platform::Sprite*>(sklep_) : this;
    obrazPrzeciagania = nad->addChild(std::move(widok));
    // An icon at opacity 0 still takes the drag's later phases.
    grafika->setAlpha(0.0f);
    przesunObrazPrzeciagania();
}

void SilaKontener::przesunObrazPrzeciagania() {
    if (!obrazPrzeciagania || !obrazPrzeciagania->parent()) return;
    // The icon and the view have different parents, so the centre goes through global coordinates.
    const platform::Point srodek = localToGlobal({grafika->x() + grafika->width() / 2, grafika->y() + grafika->height() / 2});
    const platform::Point p = obrazPrzeciagania->parent()->globalToLocal(srodek);
    obrazPrzeciagania->setPosition(p.x, p.y);
}

void SilaKontener::onTouch(platform::TouchEvent& event) {
    IPlanszaPaneli* plansza = sklep_ ? sklep_->plansza : nullptr;
    if (plansza && plansza->czyGraTrwa()) {
        return;
    }
    const double skala = Gizmaro::skalaEkranu;
    switch (event.phase()) {
        case platform::TouchPhase::Began:
            if (dotyk_ != -1 || !czyAktywny_) {
                return;  // one drag at a time
            }
            dotyk_ = event.touchId();
            pktStartu_ = event.location(this);
            pktStartuGlobalny_ = event.stagePoint();
            pokazObrazPrzeciagania();
            break;
        case platform::TouchPhase::Moved:
            if (event.touchId() != dotyk_) {
                return;
            }
            // Measured from the press, not from the last move: with skala 2, a finger 30 stage
            // units from its start puts the icon at 60.
            grafika->setPosition(static_cast<float>(skala * (event.stagePoint().x - pktStartuGlobalny_.x)),
                                 static_cast<float>(skala * (event.stagePoint().y - pktStartuGlobalny_.y)));
            przesunObrazPrzeciagania();
            break;
        case platform::TouchPhase::Ended: {
            if (event.touchId() != dotyk_) {
                return;
            }
            const float w = grafika->width();
            const float h = grafika->height();
            anulujPrzeciaganie();
            // The coins may have gone to another holder since the drag began.
            if (!czyAktywny_ || !plansza || !sklep_->czyStacNa(cena)) {
                return;
            }
            const double px = event.stagePoint().x * skala;
            const double py = event.stagePoint().y * skala;
            // The point passed on is the icon's centre, not the finger: a 60 wide icon gripped at
            // x = 50 is held 20 right of its centre, so px = 400 gives 380.
            if (plansza->dodajSile(sila, px - (pktStartu_.x - w / 2), py - (pktStartu_.y - h / 2))) {
                // Paid after dodajSile succeeds, so a refused placement costs nothing.
                sklep_->kupSile(cena);
            }
            break;
        }
    }
}
