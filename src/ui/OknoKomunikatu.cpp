/*
 * Builds the slip and ends it along one path: a lifted touch and the delayed call both lead to
 * zamknij(), which fades the slip and then destroys it.
 */
#include "ui/OknoKomunikatu.h"

#include "Gizmaro.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Juggler.h"
#include "core/Tekstury.h"

namespace {

// The text's box on the slip: right of the warning sign.
constexpr float kTekstX = 54, kTekstY = 6, kTekstSzer = 372, kTekstWys = 46;
constexpr float kOdGory = 8;

}  // namespace

OknoKomunikatu::OknoKomunikatu(const std::string& tekst) {
    tlo = addChild(std::make_unique<platform::Image>(tekstura("komunikat_tlo")));
    auto txt = std::make_unique<platform::TextField>(kTekstSzer, kTekstWys, tekst, "Niagara", 17.0f, 0x2B2233);
    txt->setHAlign(platform::HAlign::Left);
    txt->setPosition(kTekstX, kTekstY);
    txt->setTouchable(false);
    tekstTxt = addChild(std::move(txt));
    on<platform::TouchEvent>(platform::events::touch, [this](platform::TouchEvent& e) {
        if (e.phase() == platform::TouchPhase::Ended) zamknij();
    });
    platform::Juggler::main().delayedCall(kCzasPokazu, [this] { zamknij(); }, *this);
    uloz();
}

void OknoKomunikatu::uloz() {
    const float s = static_cast<float>(1.0 / Gizmaro::skalaEkranu);
    // Cancels the stage scale: at skalaEkranu 2 the slip is scaled by 0.5 and its top gap of 8
    // becomes 4 stage units.
    setScale(s);
    const float szer = tlo->width() > 0 ? tlo->width() : kTekstX + kTekstSzer;
    setPosition(static_cast<float>(Gizmaro::szerOknaStage / 2) - szer * s / 2, kOdGory * s);
}

void OknoKomunikatu::zamknij() {
    // The timer can still fire after a tap, so a second call must not start another fade ending in
    // destroy().
    if (zamykane_) return;
    zamykane_ = true;
    setTouchable(false);
    platform::Juggler::main().tween(*this, kCzasZnikania).alpha(0.0f).onComplete([this] { destroy(); });
}
