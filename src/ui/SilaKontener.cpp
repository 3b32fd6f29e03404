#include "ui/SilaKontener.h"

#include "Gizmaro.h"
#include "elementy/Tekstury.h"
#include "interfaces/IPlanszaPaneli.h"
#include "platform/display/Event.h"
#include "ui/PanelPrawy.h"

#include <algorithm>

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

std::string SilaKontener::ustawNazweKlasy(const std::string& sila) {
    const std::size_t kropka = sila.rfind('.');
    return kropka == std::string::npos ? sila : sila.substr(kropka + 1);
}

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

void SilaKontener::dezaktywuj() {
    czyAktywny_ = false;
    grafika->setVisible(false);
    grafika->setTouchable(false);
    stosMonet->setVisible(false);
}

void SilaKontener::anulujPrzeciaganie() {
    dotyk_ = -1;
    grafika->setPosition(0, 0);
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
            break;
        case platform::TouchPhase::Moved:
            if (event.touchId() != dotyk_) {
                return;
            }
            grafika->setPosition(static_cast<float>(skala * (event.stagePoint().x - pktStartuGlobalny_.x)),
                                 static_cast<float>(skala * (event.stagePoint().y - pktStartuGlobalny_.y)));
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
            if (plansza->dodajSile(sila, px - (pktStartu_.x - w / 2), py - (pktStartu_.y - h / 2))) {
                sklep_->kupSile(cena);
            }
            break;
        }
    }
}
