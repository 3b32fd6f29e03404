#pragma once

#include "math/Wek2.h"
#include "platform/display/Handle.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"

#include <array>

class IPlanszaPaneli;
class PanelPrawy;
class Sila_Widok;
class SmartImage;

// The ring around the placed force last touched. Dragging a finger along it
// turns the force about its centre; lifting the finger sends the force's pose
// (UPDATE_FORCE). It takes a touch only where one of its two pictures is
// opaque enough, so the force inside it stays reachable.
class Przeciaganie : public platform::Sprite {
public:
    static constexpr int PROG_ALFA = 64;
    // The ring's pictures and their hit areas, for screens over and up to 6
    // inches; their pixels are kept when the art is loaded.
    static constexpr std::array<const char*, 4> OBRAZY = {"przeciaganie_obracanie", "przeciaganie_obracanieHitArea",
                                                          "przeciaganie_obracanie_big",
                                                          "przeciaganie_obracanieHitArea_big"};

    Przeciaganie();
    // With the two pictures given (the ring and its never drawn hit area).
    Przeciaganie(std::unique_ptr<SmartImage> grafika, std::unique_ptr<SmartImage> obszarDotyku);

    // Shown when enabled; nothing otherwise.
    void zapal();
    // Disabled and hidden.
    void ukryj();
    // Disabled, hidden, and the shop's trash hidden.
    void wylacz();
    // Enabled; the visibility stays.
    void wlacz();

    // null: no force.
    void ustawSile(Sila_Widok* sila);
    Sila_Widok* sila() const;
    void ustawPanelPrawy(PanelPrawy& panel);

    // An angle brought into -pi..pi, as the display keeps rotations.
    static double normalizujKat(double radiany);

    IPlanszaPaneli* plansza = nullptr;
    SmartImage* grafika = nullptr;
    SmartImage* obszarDotyku = nullptr;
    bool wlaczone = true;
    double kat = 0;
    double katSily = 0;
    Wek2 punktStartu;

private:
    void zbuduj(std::unique_ptr<SmartImage> grafika, std::unique_ptr<SmartImage> obszarDotyku);
    void onTouch(platform::TouchEvent& event);
    void wyslijPozycje(Sila_Widok& sila);

    platform::Handle<Sila_Widok> sila_;
    platform::Handle<PanelPrawy> panelPrawy_;
    int dotyk_ = -1;  // the touch turning the ring, -1 when none
};
