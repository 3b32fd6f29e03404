#pragma once

#include "platform/display/Image.h"

#include <string>

// A board picture: one texture at its top-left, in the layer "tlo", "mid" or
// "front". Its stored size is what the culling pass tests.
class PrzeciagalnyImage : public platform::Image {
public:
    static constexpr const char* KLASA = "com.zembrikon.elementy.grafiki::PrzeciagalnyImage";

    PrzeciagalnyImage(platform::TextureRef tekstura, std::string nazwa);

    // Keeps the current width and height for culling.
    void zapiszRozmiar();
    // The class name without its package; picture kinds give their own.
    virtual std::string klasa() const { return "PrzeciagalnyImage"; }
    virtual void animujUkryj() { setVisible(false); }
    virtual void zatrzymajAnimacje() {}
    virtual void wlaczAnimacje() {}

    std::string nazwa;
    int warstwa = 0;
    std::string layer;
    int szerokosc = 0;
    int wysokosc = 0;
};
