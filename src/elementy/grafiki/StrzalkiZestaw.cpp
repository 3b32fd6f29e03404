#include "elementy/grafiki/StrzalkiZestaw.h"

#include "Gizmaro.h"
#include "core/Tekstury.h"
#include "platform/display/Image.h"
#include "platform/tween/Juggler.h"

#include <numbers>

StrzalkiZestaw::StrzalkiZestaw() {
    auto obraz = std::make_unique<platform::Image>(tekstura("StrzalkiZestaw"));
    obraz->setPivot(obraz->width() / 2, obraz->height() / 2);
    addChild(std::move(obraz));
    setTouchable(false);
}

void StrzalkiZestaw::zapal(double szerPlanszy, double wysPlanszy) {
    platform::Juggler& juggler = platform::Juggler::main();
    juggler.removeTweens(this);
    setAlpha(1.0f);
    // The window the player has decides: a tall board (also one that is wide
    // as well) gets the arrows at the bottom, a wide one at the right edge.
    if (wysPlanszy > Gizmaro::wysOkna) {
        setRotation(static_cast<float>(std::numbers::pi / 2));
        setPosition(static_cast<float>(Gizmaro::szerOkna / 2), static_cast<float>(Gizmaro::wysOkna - 50));
        juggler.tween(*this, 1.0, platform::Ease::Linear).y(y() + 20).repeatCount(0).reverse();
    } else if (szerPlanszy > Gizmaro::szerOkna) {
        setRotation(0.0f);
        setPosition(static_cast<float>(Gizmaro::szerOkna - 80), static_cast<float>(Gizmaro::wysOkna / 2));
        juggler.tween(*this, 1.0, platform::Ease::Linear).x(x() + 20).repeatCount(0).reverse();
    }
    setVisible(true);
}

void StrzalkiZestaw::ukryj(std::function<void()> poUkryciu) {
    platform::Juggler::main().tween(*this, 1.0).alpha(0.0f).onComplete([this, f = std::move(poUkryciu)] {
        platform::Juggler::main().removeTweens(this);
        if (f) f();
    });
}
