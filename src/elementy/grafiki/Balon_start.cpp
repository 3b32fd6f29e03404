/*
 * Bobs the balloon, plays the drawn fall and hands over from it to the worker's ball. start() runs
 * the fall clip while a per-frame listener watches its frame; at the drop frame onUpdate() shows
 * the ball and sends its height to the worker. The flag sprawdzanie_ limits this to one drop per
 * arming, and restart() arms it again. stop() disarms the check, removes the listener and pauses
 * the bobbing.
 */
#include "elementy/grafiki/Balon_start.h"

#include "core/Plansza.h"
#include "core/WorkerKomunikator.h"
#include "elementy/dynamiczne/Pilka_Widok.h"
#include "platform/display/Event.h"
#include "platform/tween/Juggler.h"
#include "core/Tekstury.h"
#include "workerSystem/MessageType.h"

#include <algorithm>

namespace {

// The parent owns the clip; the returned pointer is for control only. The main juggler is what
// advances its frames.
platform::MovieClip* klip(platform::Sprite& rodzic, const char* prefiks, float fps, float x, float y) {
    auto k = std::make_unique<platform::MovieClip>(klatki(prefiks), fps);
    k->setPosition(x, y);
    platform::MovieClip* m = rodzic.addChild(std::move(k));
    platform::Juggler::main().add(*m);
    return m;
}

}  // namespace

Balon_start::Balon_start() {
    setPosition(kStartX, kStartY);
    balonImg = addChild(std::make_unique<platform::Image>(tekstura("Balon_wypadanie")));
    klipWypadania = klip(*this, "Robot_wypadanie_", 30, -93.4f, 160);
    klipWypadania->setLoop(false);
    klipWypadania->stop();
    rekaMachanie = klip(*this, "reka_machanie_", 16, 20, 210);
    rekaMachanie->setScale(0.51f);
    mruganie = klip(*this, "Robot_mruganie_", szybkoscAnimacji, 84, 238);
    kolysz();
    uzbroj();
}

void Balon_start::kolysz() {
    // Up to docelowyY and back, 3 s each way, for ever.
    tweenKolysania = &platform::Juggler::main()
                          .tween(*this, 3.0, platform::Ease::SineInOut)
                          .y(static_cast<float>(docelowyY))
                          .repeatCount(0)
                          .reverse();
}

// Callable on every restart: the flag is set again, but a listener already in place is kept, so
// onUpdate() is not run twice a frame.
void Balon_start::uzbroj() {
    sprawdzanie_ = true;
    if (!sluchaczKlatki_)
        sluchaczKlatki_ = addEventListener(platform::events::enterFrame, [this](platform::Event&) { onUpdate(); });
}

// Frames count from 0, so a clip of 50 frames gives min(65, 49) = 49 and its drop frame can still
// be reached.
int Balon_start::klatkaZrzutu() const { return std::min(kKlatkaZrzutu, klipWypadania->numFrames() - 1); }

// Null while the balloon stands on no Plansza, so callers test the result.
Plansza* Balon_start::plansza() { return dynamic_cast<Plansza*>(IPlanszaWidokow::dla(*this)); }

void Balon_start::pokazPilke(bool widoczna) {
    Plansza* p = plansza();
    if (p && p->bohater()) p->bohater()->setVisible(widoczna);
}

void Balon_start::onUpdate() {
    // Only into a running attempt: a stopped one is being reset, and a drop
    // then would land in the rebuilt scene.
    if (!sprawdzanie_ || !Plansza::graTrwa || klipWypadania->currentFrame() < klatkaZrzutu()) return;
    // Cleared before the drop: the clip stays at or past the drop frame on later updates, and each
    // of them would send another DROP_BALL.
    sprawdzanie_ = false;
    pokazPilke(true);
    Plansza* p = plansza();
    // The height follows the bobbing: at y -40 the ball drops from 316 - 40 = 276, at y 0 from
    // 316.
    if (WorkerKomunikator* link = p ? p->komunikator() : nullptr)
        link->wyslij(MessageType::DROP_BALL, {kWysokoscZrzutu + y()});
}

void Balon_start::start() {
    // Until the drop frame only the drawn hero may be seen, not the board's ball as well.
    pokazPilke(false);
    klipWypadania->play();
    for (platform::MovieClip* k : {rekaMachanie, mruganie}) {
        k->stop();
        k->setVisible(false);
    }
}

void Balon_start::restart() {
    klipWypadania->stop();
    for (platform::MovieClip* k : {rekaMachanie, mruganie}) {
        k->setCurrentFrame(0);
        k->play();
        k->setVisible(true);
    }
    pokazPilke(false);
    uzbroj();
}

void Balon_start::stop() {
    sprawdzanie_ = false;
    if (sluchaczKlatki_) removeEventListener(sluchaczKlatki_);
    // Zero stands for no listener: a second stop() removes nothing, and uzbroj() can register a
    // new one.
    sluchaczKlatki_ = 0;
    if (tweenKolysania) tweenKolysania->setPaused(true);
}
