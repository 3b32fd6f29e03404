/*
 * Swings the inner sprite in and out with delayed tweens on the main juggler, while the outer
 * sprite carries the scale. One flag makes hiding final: it blocks a second hide and a swing-in
 * that has not begun.
 */
#include "screens/OknoDymek.h"

#include "platform/tween/Juggler.h"
#include "core/Tekstury.h"
#include "math/Katy.h"


namespace {

constexpr float kKat = static_cast<float>(Katy::naRadiany(30));
constexpr double kCzas = 1.0;
constexpr double kOpoznienie = 0.2;

}  // namespace

OknoDymek::OknoDymek(const std::string& tlo) {
    dymek = addChild(std::make_unique<platform::Sprite>());
    dymek->setPivot(0, kPivotY);
    dymek->setAlpha(0);
    dymekTlo = dymek->addChild(std::make_unique<platform::Image>(tekstura(tlo)));
    // The swing-in starts with the first frame on the displayed tree.
    auto id = std::make_shared<platform::ListenerId>();
    *id = addEventListener(platform::events::enterFrame, [this, id](platform::Event&) {
        removeEventListener(*id);
        if (!ukrywany_) pokaz();
    });
}

void OknoDymek::skaluj(double szerokosc) {
    const float w = dymek->width();
    if (w > 0) setScale(static_cast<float>(szerokosc / w));
}

void OknoDymek::pokaz() {
    dymek->setRotation(-kKat);
    platform::Juggler::main().tween(*dymek, kCzas, platform::Ease::BackInOut).delay(kOpoznienie).rotation(0).alpha(1);
}

void OknoDymek::ukryj(std::function<void()> poUkryciu) {
    if (ukrywany_) return;
    ukrywany_ = true;
    platform::Juggler::main()
        .tween(*dymek, kCzas, platform::Ease::BackInOut)
        .delay(kOpoznienie)
        .rotation(kKat)
        .alpha(0)
        .onComplete([this, f = std::move(poUkryciu)] {
            // The callback runs before the bubble is destroyed, so it can still use the bubble and
            // its parent.
            if (f) f();
            destroy();
        });
}
