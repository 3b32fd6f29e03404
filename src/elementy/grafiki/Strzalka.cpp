/*
 * Starts an endless out-and-back tween when the arrow first reaches the stage; wystartowala_ keeps
 * a later adding from starting a second one.
 */
#include "elementy/grafiki/Strzalka.h"

#include "platform/display/Event.h"
#include "platform/tween/Juggler.h"

#include <cmath>

namespace {
constexpr double kZasieg = 25;
// Seconds for one way.
constexpr double kCzas = 0.8;
}  // namespace

Strzalka::Strzalka(platform::TextureRef tekstura, std::string nazwa, std::string_view klasaPelna, double katKierunku)
    : PrzeciagalnyImage(std::move(tekstura), std::move(nazwa), klasaPelna), katKierunku_(katKierunku) {
    on<platform::Event>(platform::events::addedToStage, [this](platform::Event&) {
        if (!wystartowala_) animuj();
    });
}

void Strzalka::animuj() {
    wystartowala_ = true;
    // Position and rotation are read here once, so they must be set before the arrow is staged. At
    // rotation 0 a katKierunku of -pi/2 moves the target 25 px up, as y points down.
    const double kat = rotation() + katKierunku_;
    // Out and back again: every second run goes backwards.
    tween = &platform::Juggler::main()
                 .tween(*this, kCzas)
                 .x(static_cast<float>(x() + kZasieg * std::cos(kat)))
                 .y(static_cast<float>(y() + kZasieg * std::sin(kat)))
                 .repeatCount(0)
                 .reverse();
}
