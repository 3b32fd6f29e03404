#pragma once

#include "platform/display/Button.h"
#include "screens/OknoDymek.h"

// The first-run notch question: yes keeps corner controls clear of a notch,
// no does not. The first answer sets the notch mode at once, swings the
// bubble out and tells the welcome screen that holds it; later ones do nothing.
class OknoNotch : public OknoDymek {
public:
    OknoNotch();

    void onTak();
    void onNie();
    void zamknij();
    bool odpowiedziany() const { return odpowiedziany_; }

    platform::Button* takBtn = nullptr;
    platform::Button* nieBtn = nullptr;

private:
    void utworzOkno();
    void odpowiedz(bool tak);
    bool odpowiedziany_ = false;
};
