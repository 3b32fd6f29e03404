/*
 * Shows a drag hint that ends with its own destruction. The constructor builds the bubble and the
 * hand and queues the swing-in; entering the stage then decides whether the hint stays, and if so
 * hooks the board's pan layer. The first touch there leads through zakonczManual, which fades both
 * pieces, to usunSie, which destroys the sprite.
 */
#include "elementy/manual/Manual_SzerokiePlansze.h"

#include "core/Plansza.h"
#include "platform/display/Event.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Juggler.h"
#include "core/Tekstury.h"

#include <numbers>

Manual_SzerokiePlansze::Manual_SzerokiePlansze() {
    auto dymek = std::make_unique<platform::Sprite>();
    dymek->setPivot(0, 80);
    dymek->setPosition(100, 260);
    dymek->setAlpha(0);
    dymekTlo = dymek->addChild(std::make_unique<platform::Image>(tekstura("dymek2")));
    manual_tekst_1 = dymek->addChild(std::make_unique<platform::Image>(tekstura("manual_tekst_6")));
    manual_tekst_1->setPosition(120, 50);
    krok1 = addChild(std::move(dymek));
    reka_ = std::make_unique<platform::MovieClip>(klatki("rekaDrag_"), szybkoscAnimacji);
    reka_->setPosition(280, 70);
    reka_->setTouchable(false);
    // The raw pointer stays valid when reka_ hands the clip to the display list, so the closing
    // fade can use it in either state.
    rekaDrag = reka_.get();
    pokazPierwszyDymek();
    addEventListener(platform::events::addedToStage, [this](platform::Event&) {
        // A second arrival on the stage must neither hook the pan layer twice nor restart a hint
        // that is ending.
        if (!warstwaPrzeciaganie && !konczy_) onDodany();
    });
}

void Manual_SzerokiePlansze::pokazPierwszyDymek() {
    krok1->setRotation(static_cast<float>(-std::numbers::pi / 6));
    platform::Juggler::main()
        .tween(*krok1, 1.0, platform::Ease::BackInOut)
        .rotation(0)
        .alpha(1)
        .delay(0.5)
        .onComplete([this] { pokazReke(); });
}

void Manual_SzerokiePlansze::pokazReke() {
    if (!reka_) return;
    addChild(std::move(reka_));
    platform::Juggler::main().add(*rekaDrag);
}

void Manual_SzerokiePlansze::onDodany() {
    auto* plansza = dynamic_cast<Plansza*>(IPlanszaWidokow::dla(*this));
    if (!plansza) return;
    // Measured against the window the player has: a board that fits it
    // cannot be dragged, so there is nothing to teach.
    if (!plansza->wiekszaNizOkno()) {
        usunSie();
        return;
    }
    warstwaPrzeciaganie = plansza->warstwaPrzeciaganie->handle<platform::Sprite>();
    sluchacz_ = plansza->warstwaPrzeciaganie->on<platform::TouchEvent>(
        platform::events::touch, [ja = handle<Manual_SzerokiePlansze>()](platform::TouchEvent& e) {
            if (e.phase() != platform::TouchPhase::Began) return;
            if (Manual_SzerokiePlansze* m = ja.get()) m->zakonczManual();
        });
}

void Manual_SzerokiePlansze::stop() {
    // The pan layer may be gone before the hint; its handle is then empty and there is nothing to
    // remove.
    if (platform::Sprite* w = warstwaPrzeciaganie.get()) w->removeEventListener(sluchacz_);
    sluchacz_ = 0;
}

void Manual_SzerokiePlansze::zakonczManual() {
    // Further touches during the one-second fade are ignored.
    if (konczy_) return;
    konczy_ = true;
    stop();
    platform::Juggler& j = platform::Juggler::main();
    j.tween(*krok1, 1.0, platform::Ease::BackInOut).rotation(0.52f).alpha(0);
    // Both fades take one second, so destruction can hang on the hand's alone.
    j.tween(*rekaDrag, 1.0, platform::Ease::BackInOut).alpha(0).onComplete([this] { usunSie(); });
}

void Manual_SzerokiePlansze::usunSie() {
    // When the board fits the window no listener was added, and this call does nothing.
    stop();
    destroy();  // the board's list forgets it: its handle expires
}
