/*
 * Gives element views their shared picture, hook and sound behaviour on the main side. A hit or
 * destruction picks a sound name and volume, and grajEfekt registers the sound before playing it.
 * The picture and the hook are children of the view, reached through raw pointers; hiding the
 * picture moves its ownership into grafikaPoza_, while hiding the hook only switches its
 * visibility. Animation is paused and resumed by taking the clip off the main juggler and putting
 * it back.
 */
#include "elementy/Przeszkoda_Widok.h"

#include "core/Tekstury.h"
#include "core/SoundDzwiek.h"
#include "managers/SoundManager.h"
#include "math/Konwersja.h"
#include "platform/display/MovieClip.h"
#include "platform/tween/Juggler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

Przeszkoda_Widok::Przeszkoda_Widok(std::int32_t id, double x, double y, double rotation, double skala)
    : id(id), posX(x), posY(y), posRot(rotation) {
    // The parameter hides the member of the same name, hence this->. Only the field changes; the
    // display scale is not set here.
    this->skala *= skala;
    setPosition(static_cast<float>(x), static_cast<float>(y));
    setRotation(static_cast<float>(rotation));
}

Przeszkoda_Widok::~Przeszkoda_Widok() = default;

void Przeszkoda_Widok::grajEfekt(const std::string& id, double glosnosc) {
    SoundDzwiek::zarejestruj(id);
    SoundManager::instance().playSound(id, glosnosc);
}

void Przeszkoda_Widok::grajDzwiekUderzenia(double sila) {
    // Written as a negated comparison so that a NaN force is silent too.
    if (!(sila > 0.5) || dzwiekiUderzen.empty()) {
        return;
    }
    // A force of 15 plays at half of soundsVOL, a force of 30 at the full value.
    const double vol = SoundManager::soundsVOL * sila / 30.0;
    dzwiekUderzenia = dzwiekiUderzen[losujIndeks(dzwiekiUderzen.size())];
    grajEfekt(dzwiekUderzenia, vol);
}

double Przeszkoda_Widok::losuj() {
    SoundManager& dzwieki = SoundManager::instance();
    // Without a random source the draw is 0, so losujIndeks picks the first entry.
    return dzwieki.losuj ? dzwieki.losuj() : 0.0;
}

std::size_t Przeszkoda_Widok::losujIndeks(std::size_t ile) {
    if (ile == 0) return 0;
    const std::int32_t indeks = Konwersja::naInt32(losuj() * static_cast<double>(ile));
    // With 3 entries a draw of 0.7 gives 2.1 and so index 2. The lower bound is applied before the
    // cast, since a negative value would turn into a huge std::size_t; the upper one keeps even a
    // draw of 1 inside the list.
    return std::min(ile - 1, static_cast<std::size_t>(std::max(0, indeks)));
}

void Przeszkoda_Widok::grajDzwiekZniszczenia() {
    if (dzwiekZniszczenia.empty()) {
        return;
    }
    grajEfekt(dzwiekZniszczenia, SoundManager::soundsVOL / 5.0);
}

void Przeszkoda_Widok::takeHit(double sila) { grajDzwiekUderzenia(sila); }

void Przeszkoda_Widok::destroy() {
    zatrzymajAnimacje();
    ukryjZaczep();
    grajDzwiekZniszczenia();
}

void Przeszkoda_Widok::reset() { usunPoAnimacji = true; }

void Przeszkoda_Widok::zatrzymajAnimacje() {
    if (!animowana) {
        return;
    }
    if (auto* clip = dynamic_cast<platform::MovieClip*>(grafika)) {
        platform::Juggler::main().remove(*clip);
    }
}

void Przeszkoda_Widok::wznowAnimacje() {
    if (!animowana) {
        return;
    }
    if (auto* clip = dynamic_cast<platform::MovieClip*>(grafika)) {
        // The check keeps a clip that is already running from being added a second time.
        if (!platform::Juggler::main().contains(*clip)) {
            platform::Juggler::main().add(*clip);
        }
    }
}

void Przeszkoda_Widok::wlaczZaczep(std::size_t nrPktZaczepu1, const std::string& kolor) {
    if (kolor == "brazowy") {
        teksturaZaczepu = "zaczep_brazowy";
    } else if (kolor == "niebieski") {
        teksturaZaczepu = "zaczep_niebieski";
    }
    // An index past the list falls back to the default point here, whereas punktZaczepu throws for
    // it.
    const Wek2 punkt = nrPktZaczepu1 < pktZaczepu.size() ? pktZaczepu[nrPktZaczepu1] : PunktyZaczepu::DOMYSLNY;
    auto img = std::make_unique<platform::Image>(tekstura(teksturaZaczepu));
    // The pivot is the middle of the top edge, so that spot sits on the hook point and the picture
    // swings around it.
    img->setPivot(img->width() / 2, 0);
    img->setRotation(static_cast<float>(deg2rad(katZaczepu)));
    img->setPosition(static_cast<float>(punkt.x + przesuniecieDlaGrafiki.x),
                     static_cast<float>(punkt.y + przesuniecieDlaGrafiki.y));
    img->setVisible(true);
    zaczepImg = addChild(std::move(img));
}

void Przeszkoda_Widok::ukryjZaczep() {
    if (zaczepImg) {
        zaczepImg->setVisible(false);
    }
}

void Przeszkoda_Widok::zapalZaczep() {
    if (zaczepImg) {
        zaczepImg->setVisible(true);
    }
}

// `kat` is in radians and is used directly, unlike katZaczepu, which wlaczZaczep converts from
// degrees.
void Przeszkoda_Widok::obrocZaczep(double kat) {
    if (zaczepImg) {
        zaczepImg->setRotation(static_cast<float>(kat));
    }
}

void Przeszkoda_Widok::_grafika(const std::string& nazwaTekstury) {
    auto img = std::make_unique<platform::Image>(tekstura(nazwaTekstury));
    img->setPivot(img->width() / 2, img->height() / 2);
    // A 60 x 80 picture gives a radius of 50.
    promien = std::sqrt(img->width() * img->width() + img->height() * img->height()) / 2.0;
    grafika = addChild(std::move(img));
}

void Przeszkoda_Widok::ukryjGrafike() {
    // The parent test makes a second call harmless: without it the picture would be removed twice.
    // grafika keeps pointing at the object, which grafikaPoza_ now owns.
    if (grafika && grafika->parent() == this) {
        grafikaPoza_ = removeChild(grafika);
    }
}

void Przeszkoda_Widok::pokazGrafike() {
    if (!grafika) {
        return;
    }
    if (grafikaPoza_) {
        // While hidden the picture is not counted among the children, so numChildren() is the slot
        // after the last one; for a picture still attached, the last slot is numChildren() - 1.
        addChildAt(std::move(grafikaPoza_), numChildren());
    } else if (grafika->parent() == this) {
        setChildIndex(grafika, numChildren() - 1);
    }
}

void Przeszkoda_Widok::setIdObiektPowiazany(double v) { idObiektPowiazany = Konwersja::naInt32(v); }


Wek2 Przeszkoda_Widok::punktZaczepu(std::size_t nr) const {
    if (nr >= pktZaczepu.size()) {
        throw std::out_of_range("element " + std::to_string(id) + " has no hook point " + std::to_string(nr) +
                                " (it has " + std::to_string(pktZaczepu.size()) + ")");
    }
    return pktZaczepu[nr];
}

// Rotates first, then translates. For a view at (100, 50) turned by a quarter turn, the point (0,
// -30) lands at (130, 50).
Wek2 Przeszkoda_Widok::naPlanszy(Wek2 a) const {
    const double r = rotation();
    const double c = std::cos(r), s = std::sin(r);
    return Wek2(x() + a.x * c - a.y * s, y() + a.x * s + a.y * c);
}
