/*
 * Turns a ring and the force inside it together from one finger's drag. onTouch keeps the starting
 * point and both starting rotations at the press, derives each new rotation from them, and tells
 * the board when turning begins and ends. wlaczone decides whether zapal shows the ring, while the
 * force and the shop are held by handles that are tested before each use.
 */
#include "ui/Przeciaganie.h"

#include "Gizmaro.h"
#include "core/Tekstury.h"
#include "core/WorkerKomunikator.h"
#include "elementy/Sila_Widok.h"
#include "interfaces/IPlanszaPaneli.h"
#include "math/Katy.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Event.h"
#include "ui/PanelPrawy.h"
#include "ui/SmartImage.h"

#include <cmath>

namespace {

std::unique_ptr<SmartImage> obraz(const std::string& nazwa) {
    platform::AssetManager* assets = platform::AssetManager::current();
    platform::SurfacePtr piksele = assets ? assets->pixels(nazwa) : nullptr;
    return std::make_unique<SmartImage>(piksele.get(), tekstura(nazwa), 1.0);
}

}  // namespace

Przeciaganie::Przeciaganie() {
    // Screens of up to 6 inches take the last two pictures of OBRAZY, larger screens the first
    // two.
    const bool big = Gizmaro::przekatnaCale <= 6;
    zbuduj(obraz(OBRAZY[big ? 2 : 0]), obraz(OBRAZY[big ? 3 : 1]));
}

Przeciaganie::Przeciaganie(std::unique_ptr<SmartImage> g, std::unique_ptr<SmartImage> o) {
    zbuduj(std::move(g), std::move(o));
}

void Przeciaganie::zbuduj(std::unique_ptr<SmartImage> g, std::unique_ptr<SmartImage> o) {
    for (SmartImage* img : {g.get(), o.get()}) {
        img->progAlfa = PROG_ALFA;
        // The pivot puts the picture's centre on this sprite's origin, about which onTouch
        // measures angles.
        img->setPivot(img->width() / 2, img->height() / 2);
    }
    o->setVisible(false);
    grafika = addChild(std::move(g));
    obszarDotyku = addChild(std::move(o));
    on<platform::TouchEvent>(platform::events::touch, [this](platform::TouchEvent& e) { onTouch(e); });
}

void Przeciaganie::zapal() {
    if (wlaczone) {
        setVisible(true);
    }
}

// Hiding also disables, so zapal does nothing until wlacz is called.
void Przeciaganie::ukryj() {
    wlaczone = false;
    setVisible(false);
}

void Przeciaganie::wylacz() {
    ukryj();
    if (PanelPrawy* panel = panelPrawy_.get()) {
        panel->ukryjUsunSileBtn();
    }
}

void Przeciaganie::wlacz() { wlaczone = true; }

void Przeciaganie::ustawSile(Sila_Widok* sila) {
    sila_ = sila ? sila->handle<Sila_Widok>() : platform::Handle<Sila_Widok>();
}

Sila_Widok* Przeciaganie::sila() const { return sila_.get(); }

void Przeciaganie::ustawPanelPrawy(PanelPrawy& panel) { panelPrawy_ = panel.handle<PanelPrawy>(); }

double Przeciaganie::normalizujKat(double r) { return Katy::normalizuj(r); }

void Przeciaganie::onTouch(platform::TouchEvent& event) {
    Sila_Widok* s = sila_.get();
    const platform::Point p = event.location(this);
    switch (event.phase()) {
        case platform::TouchPhase::Began:
            // A second finger is ignored while one is turning the ring.
            if (dotyk_ != -1 || !s) {
                return;
            }
            dotyk_ = event.touchId();
            if (plansza) {
                plansza->ustawTrwaObracanie(true);
            }
            kat = grafika->rotation();
            katSily = s->rotation();
            punktStartu = Wek2(p.x, p.y);
            break;
        case platform::TouchPhase::Moved: {
            if (event.touchId() != dotyk_ || !s) {
                return;
            }
            // The picture turns here, not this sprite, so the finger's angle is measured in a
            // fixed frame. From (100, 0) to (0, 100) d is pi/2; a starting rotation of 3.0 then
            // gives 4.57, which normalises to -1.71. Normalising also absorbs the full-turn jump
            // of atan2 at pi.
            const double d = std::atan2(p.y, p.x) - std::atan2(punktStartu.y, punktStartu.x);
            grafika->setRotation(static_cast<float>(normalizujKat(kat + d)));
            s->setRotation(static_cast<float>(normalizujKat(katSily + d)));
            break;
        }
        case platform::TouchPhase::Ended:
            if (event.touchId() != dotyk_) {
                return;
            }
            // Released even when the force is gone, or the ring would take no further touch.
            dotyk_ = -1;
            if (plansza) {
                plansza->ustawTrwaObracanie(false);
            }
            if (s) {
                wyslijPozycje(*s);
            }
            break;
    }
}

void Przeciaganie::wyslijPozycje(Sila_Widok& s) {
    if (WorkerKomunikator* link = plansza ? plansza->komunikator() : nullptr) s.wyslijPozycje(*link);
}
