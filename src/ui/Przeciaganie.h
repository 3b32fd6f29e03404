#pragma once

#include "elementy/Sila_Widok.h"
#include "platform/display/Handle.h"
#include "platform/display/Sprite.h"

// The rotation ring of the board, in its least form: which force it turns,
// whether it may be shown, and whether it is shown. Turning comes with the
// force shop.
class Przeciaganie : public platform::Sprite {
public:
    Przeciaganie();

    // May be shown, not shown yet.
    void wlacz() { dozwolony = true; }
    // Shown when allowed.
    void zapal() {
        if (dozwolony) setVisible(true);
    }
    void ukryj() {
        setVisible(false);
        dozwolony = false;
    }
    // As ukryj; the board also hides the shop's trash button.
    void wylacz() { ukryj(); }

    Sila_Widok* sila() const { return sila_.get(); }
    void ustawSile(Sila_Widok* s) { sila_ = s ? s->handle<Sila_Widok>() : platform::Handle<Sila_Widok>(); }

    bool dozwolony = false;

private:
    platform::Handle<Sila_Widok> sila_;
};
