/*
 * Flies the clip through three tweens, each starting the next when it completes, then returns the
 * arrow to its pool. The phases share czasLotu and odlegloscPrzelotu, so the distance has to be
 * set before animuj() and left alone during the flight.
 */
#include "elementy/grafiki/StrzalkaMagnesu.h"

#include "core/Tekstury.h"
#include "elementy/grafiki/OddajDoPuli.h"
#include "platform/tween/Juggler.h"

#include <memory>

StrzalkaMagnesu::StrzalkaMagnesu(const Wyglad& wyglad, Losowanie& losuj) : wyglad_(wyglad), losuj_(losuj) {
    auto clip = std::make_unique<platform::MovieClip>(klatki(wyglad.klip), static_cast<float>(szybkoscAnimacji));
    clip->setPivot(clip->width() / 2, clip->height() / 2);
    clip->setAlpha(0);
    grafika = addChild(std::move(clip));
    setTouchable(false);
}

void StrzalkaMagnesu::animuj() {
    // With a draw of 0.5 the blue arrow gets 0.8 + 0.5 * 0.4 = 1.0 s.
    czasLotu = wyglad_.czasLotu + losuj_() * wyglad_.rozrzutCzasu;
    // A reused arrow still has its clip at the far end of the last flight.
    grafika->setY(0);
    grafika->setAlpha(0);
    grafika->setScale(0.5f);
    platform::Juggler& j = platform::Juggler::main();
    j.add(*grafika);
    // The phases take 0.2, 0.7 and 0.1 of czasLotu; over a distance of 100 they end at y 20, 90
    // and 100.
    j.tween(*grafika, czasLotu * 0.2, platform::Ease::Linear)
        .y(static_cast<float>(0.2 * odlegloscPrzelotu))
        .alpha(0.4f)
        .onComplete([this] { animujFaza2(); });
}

void StrzalkaMagnesu::animujFaza2() {
    platform::Juggler::main()
        .tween(*grafika, czasLotu * 0.7, platform::Ease::QuadIn)
        .y(static_cast<float>(0.9 * odlegloscPrzelotu))
        .scaleTo(wyglad_.skalaFazy2)
        .alpha(wyglad_.alfaFazy2)
        .onComplete([this] { animujFaza3(); });
}

void StrzalkaMagnesu::animujFaza3() {
    platform::Juggler::main()
        .tween(*grafika, czasLotu * 0.1, platform::Ease::QuadOut)
        .y(static_cast<float>(odlegloscPrzelotu))
        .scaleTo(0.5f)
        .alpha(wyglad_.alfaFazy3)
        .onComplete([this] { onKoniecAnimacji(); });
}

void StrzalkaMagnesu::onKoniecAnimacji() {
    // animuj() adds the clip again on the next flight.
    platform::Juggler::main().remove(*grafika);
    oddajDoPuli(*this);
}
