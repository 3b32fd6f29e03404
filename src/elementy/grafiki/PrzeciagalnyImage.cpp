/*
 * Wraps one picture and gives its moving kinds a common way to rewind, resume and end the motion
 * kept in `tween`.
 */
#include "elementy/grafiki/PrzeciagalnyImage.h"

#include "platform/tween/Juggler.h"

PrzeciagalnyImage::PrzeciagalnyImage(platform::TextureRef tekstura, std::string nazwa)
    : PrzeciagalnyImage(std::move(tekstura), std::move(nazwa), KLASA) {}

PrzeciagalnyImage::PrzeciagalnyImage(platform::TextureRef tekstura, std::string nazwa_, std::string_view klasaPelna)
    : nazwa(std::move(nazwa_)),
      klasa_(klasaPelna.starts_with(PAKIET) ? klasaPelna.substr(PAKIET.size()) : klasaPelna) {
    _grafika = addChild(std::make_unique<platform::Image>(std::move(tekstura)));
    setTouchable(false);
}

// Fractions are cut off, 99.7 becoming 99; a later change of scale or rotation needs a new call.
void PrzeciagalnyImage::zapiszRozmiar() {
    szerokosc = static_cast<int>(width());
    wysokosc = static_cast<int>(height());
}

void PrzeciagalnyImage::zatrzymajAnimacje() {
    if (!tween) return;
    tween->setPaused(false);
    tween->restart();
    tween->advanceTime(0);  // the start values shown again
    tween->setPaused(true);
}

void PrzeciagalnyImage::wlaczAnimacje() {
    if (tween) tween->setPaused(false);
}

void PrzeciagalnyImage::zgasRuch() {
    platform::Juggler& juggler = platform::Juggler::main();
    // The fade is a tween of its own, so the motion goes on under it.
    juggler.tween(*this, 0.5).alpha(0.0f).onComplete([this] {
        // Read only when the fade ends, as a kite may have begun another move by then.
        if (tween) platform::Juggler::main().remove(*tween);
        tween = nullptr;
    });
}
