#include "elementy/grafiki/StrzalkiZestaw.h"

#include "Gizmaro.h"
#include "elementy/Tekstury.h"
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
    if (szerPlanszy > Gizmaro::kSzerStage) {
        setRotation(0.0f);
        setPosition(static_cast<float>(Gizmaro::szerOkna - 80), static_cast<float>(Gizmaro::wysOkna / 2));
        juggler.tween(*this, 1.0, platform::Ease::Linear).x(x() + 20).repeatCount(0).reverse();
    } else if (wysPlanszy > Gizmaro::kWysStage) {
        setRotation(static_cast<float>(std::numbers::pi / 2));
        setPosition(static_cast<float>(Gizmaro::szerOkna / 2), static_cast<float>(Gizmaro::wysOkna - 50));
        juggler.tween(*this, 1.0, platform::Ease::Linear).y(y() + 20).repeatCount(0).reverse();
    }
    setVisible(true);
}

void StrzalkiZestaw::ukryj(std::function<void()> poUkryciu) {
    platform::Juggler::main().tween(*this, 1.0, platform::Ease::Linear).alpha(0.0f).onComplete(
        [this, f = std::move(poUkryciu)] {
            platform::Juggler::main().removeTweens(this);
            if (f) f();
        });
}
