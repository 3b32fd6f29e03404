#include "elementy/grafiki/PrzeszkodaIkonka.h"

#include "elementy/Tekstury.h"
#include "platform/tween/Juggler.h"

PrzeszkodaIkonka::PrzeszkodaIkonka(std::uint32_t ilePkt, const std::string& nazwaTekstury) : ilePkt(ilePkt) {
    auto obraz = std::make_unique<platform::Image>(tekstura(nazwaTekstury));
    obraz->setPivot(obraz->width() / 2, obraz->height() / 2);
    szerokosc = obraz->width() / 2;
    wysokosc = obraz->height() / 2;
    grafika = addChild(std::move(obraz));
    setTouchable(false);
}

void PrzeszkodaIkonka::boom() {
    if (grafika) {
        grafika->destroy();
        grafika = nullptr;
    }
    platform::Juggler::main().delayedCall(3.0, [this] { destroy(); }, *this);
}
