#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <string>

// A small notice at the top of the window, above every screen: a slip with
// a warning sign and one or two lines of text. It stays a few seconds, or
// until tapped, then fades away and ends itself.
class OknoKomunikatu : public platform::Sprite {
public:
    static constexpr double kCzasPokazu = 6.0;  // seconds before it fades
    static constexpr double kCzasZnikania = 0.5;

    explicit OknoKomunikatu(const std::string& tekst);

    // Places it for the window metrics in force (top centre, scaled by 1 / skalaEkranu).
    void uloz();
    void zamknij();

    platform::Image* tlo = nullptr;
    platform::TextField* tekstTxt = nullptr;

private:
    bool zamykane_ = false;
};
