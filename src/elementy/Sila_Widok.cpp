/*
 * Lets a placed force be dragged on the board. One touch handler drives it: the start of a touch
 * stops the game, selects the force and stores the finger's offset, moves apply that offset, and
 * the end writes the pose into the link's bytes and sends it. A touch that starts during a board
 * reset is remembered by its id and ignored until it ends.
 */
#include "elementy/Sila_Widok.h"

#include "core/WorkerKomunikator.h"
#include "core/Tekstury.h"
#include "interfaces/IPlanszaWidokow.h"
#include "platform/display/Event.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/Rekordy.h"

#include <cmath>

Sila_Widok::Sila_Widok(std::uint32_t id) : id(id) {
    on<platform::TouchEvent>(platform::events::touch, [this](platform::TouchEvent& e) { onTouch(e); });
}

void Sila_Widok::_grafika(const std::string& nazwaTekstury) {
    auto img = std::make_unique<platform::Image>(tekstura(nazwaTekstury));
    img->setPivot(img->width() / 2, img->height() / 2);
    grafika = addChild(std::move(img));
}

void Sila_Widok::onTouch(platform::TouchEvent& event) {
    IPlanszaWidokow* plansza = IPlanszaWidokow::dla(*this);
    const platform::Point l = event.location(parent());
    switch (event.phase()) {
        case platform::TouchPhase::Began: {
            if (plansza && plansza->czyTrwaReset()) {
                odrzuconeDotyki_.insert(event.touchId());
                return;
            }
            // Drops a rejection left under the same id, which would otherwise block this touch's
            // moves.
            odrzuconeDotyki_.erase(event.touchId());
            if (plansza) {
                plansza->stopGry();
                plansza->chwycSile(*this);
            }
            const platform::Point p = event.location(this);
            punktPoczatkowy = Wek2(p.x, p.y);
            const double r = rotation();
            // Turns the touched point from the force's own axes into its parent's. At a rotation
            // of a quarter turn, a touch at (10, 0) gives the offset (0, 10), so the force is
            // placed 10 above the finger and keeps its grabbed point under it.
            przesuniecieDotykuX = p.x * std::cos(r) - p.y * std::sin(r);
            przesuniecieDotykuY = p.x * std::sin(r) + p.y * std::cos(r);
            setPosition(static_cast<float>(l.x - przesuniecieDotykuX), static_cast<float>(l.y - przesuniecieDotykuY));
            if (plansza) {
                plansza->pokazPierscien(*this);
            }
            break;
        }
        case platform::TouchPhase::Moved:
            // The offset is NaN until a start has been accepted, so a stray move cannot place the
            // force at NaN.
            if (odrzuconeDotyki_.count(event.touchId()) || std::isnan(przesuniecieDotykuX)) {
                return;
            }
            setPosition(static_cast<float>(std::floor(l.x - przesuniecieDotykuX)),
                        static_cast<float>(std::floor(l.y - przesuniecieDotykuY)));
            if (plansza) {
                plansza->przesunPierscien(x(), y());
            }
            break;
        case platform::TouchPhase::Ended:
            // The erase both tests for a rejected touch and forgets it; such a touch sends no
            // pose.
            if (odrzuconeDotyki_.erase(event.touchId()) > 0 || std::isnan(przesuniecieDotykuX)) {
                return;
            }
            wyslijPozycje();
            break;
    }
}

void Sila_Widok::wyslijPozycje() {
    IPlanszaWidokow* plansza = IPlanszaWidokow::dla(*this);
    if (WorkerKomunikator* link = plansza ? plansza->komunikator() : nullptr) wyslijPozycje(*link);
}

void Sila_Widok::wyslijPozycje(WorkerKomunikator& link) const {
    Rekordy::zapiszPozycjeSily(link.positionBytes(), {static_cast<std::int32_t>(id), x(), y(), rotation()});
    link.wyslijRekord(MessageType::UPDATE_FORCE);
}
