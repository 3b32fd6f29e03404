#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/tween/Tween.h"

#include <string>
#include <string_view>

// A board picture: one texture with its top-left at the container's origin,
// in the layer "tlo", "mid" or "front". Takes no touches. Its stored size is
// what the culling pass tests; the animated kinds (kite, hint arrows) keep
// their own motion in `tween`.
class PrzeciagalnyImage : public platform::Sprite {
public:
    static constexpr std::string_view PAKIET = "com.zembrikon.elementy.grafiki::";
    static constexpr const char* KLASA = "com.zembrikon.elementy.grafiki::PrzeciagalnyImage";

    PrzeciagalnyImage(platform::TextureRef tekstura, std::string nazwa);

    // Keeps the current width and height (after scale and rotation) for culling.
    void zapiszRozmiar();
    // The class name without its package: "PrzeciagalnyImage", "Latawiec", ...
    const std::string& klasa() const { return klasa_; }
    // The motion back to its start and paused; wlaczAnimacje goes on from there.
    void zatrzymajAnimacje();
    void wlaczAnimacje();
    // The kinds that move fade out and end their motion; a plain picture does nothing.
    virtual void animujUkryj() {}
    void skaluj(float s) { setScale(s); }
    platform::Image* grafika() const { return _grafika; }

    int warstwa = 0;
    std::string layer;
    int szerokosc = 0;
    int wysokosc = 0;
    std::string nazwa;

protected:
    PrzeciagalnyImage(platform::TextureRef tekstura, std::string nazwa, std::string_view klasaPelna);
    // Fades out in 0.5 s, then ends the motion tween for good.
    void zgasRuch();

    platform::Tween* tween = nullptr;  // the motion; null when there is none
    platform::Image* _grafika = nullptr;

private:
    std::string klasa_;
};
