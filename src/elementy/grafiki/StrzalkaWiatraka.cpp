/*
 * Moves the whole arrow, not just its picture, through three chained tweens and then gives it back
 * to its pool. Each later phase measures its step from the x where the one before ended.
 */
#include "elementy/grafiki/StrzalkaWiatraka.h"

#include "core/Tekstury.h"
#include "elementy/grafiki/OddajDoPuli.h"
#include "platform/tween/Juggler.h"

#include <memory>

// Draws of 0, 0.5 and 1 give factors 0.9, 1.0 and 1.1, so lengths of 270, 300 and 330. The factor
// must stay declared before the two members computed from it.
StrzalkaWiatraka::StrzalkaWiatraka(Losowanie& losuj)
    : losowyWspolczynnik((losuj() * 20 + 90) / 100),
      odlegloscPrzelotu(300 * losowyWspolczynnik),
      czasLotu(losowyWspolczynnik) {
    auto img = std::make_unique<platform::Image>(tekstura(TEKSTURA));
    img->setPivot(img->width() / 2, img->height() / 2);
    grafika = addChild(std::move(img));
    setTouchable(false);
}

void StrzalkaWiatraka::animuj() {
    // Puts a reused arrow back at the start, since its last flight left it far out.
    setX(20);
    setAlpha(0);
    platform::Juggler::main()
        .tween(*this, czasLotu * 0.3, platform::Ease::Linear)
        .x(static_cast<float>(20 - 0.1 * odlegloscPrzelotu))
        .alpha(1.0f)
        .onComplete([this] { animujFaza2(); });
}

void StrzalkaWiatraka::animujFaza2() {
    // At length 300 the phases end at x -10, -250 and -280. Their times add up to 1.2 of czasLotu,
    // not 1.
    platform::Juggler::main()
        .tween(*this, czasLotu * 0.8, platform::Ease::QuadIn)
        .x(static_cast<float>(x() - 0.8 * odlegloscPrzelotu))
        .onComplete([this] { animujFaza3(); });
}

void StrzalkaWiatraka::animujFaza3() {
    platform::Juggler::main()
        .tween(*this, czasLotu * 0.1, platform::Ease::QuadOut)
        .x(static_cast<float>(x() - 0.1 * odlegloscPrzelotu))
        .alpha(0.0f)
        .onComplete([this] { onKoniecAnimacji(); });
}

void StrzalkaWiatraka::onKoniecAnimacji() { oddajDoPuli(*this); }
