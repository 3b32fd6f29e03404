#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"

#include <string>

class PanelPrawy;

// One slot of the force shop: the recess of one force kind, its icon, which
// the player drags onto the board to buy that force, and the price as a small
// stack of coins. Layout units throughout.
class SilaKontener : public platform::Sprite {
public:
    // `sila`: the full class name; `sklep`: the shop that owns the holder.
    SilaKontener(std::string sila, double cena, PanelPrawy* sklep = nullptr);

    void aktywuj();
    void dezaktywuj();
    bool czyAktywny() const { return czyAktywny_; }
    platform::Image* ikonka() const { return grafika; }
    // The height with the icon at rest: the taller of recess and icon.
    float wysokosc() const { return wysokosc_; }
    // Drops a drag that is under way: the icon back home, nothing bought.
    void anulujPrzeciaganie();

    const std::string sila;
    const double cena;
    const std::string nazwaKlasy;
    platform::Sprite* stosMonet = nullptr;
    platform::Image* wglebienie = nullptr;
    platform::Image* grafika = nullptr;
    // While a drag is under way: the force itself, at its size on the board,
    // centred where it will land (on the icon's centre); the icon is then
    // not drawn, but still leads the drag. Null otherwise.
    platform::DisplayObject* obrazPrzeciagania = nullptr;

private:
    static std::string ustawNazweKlasy(const std::string& sila);
    void rysujMonety();
    void onTouch(platform::TouchEvent& event);
    void pokazObrazPrzeciagania();
    void przesunObrazPrzeciagania();

    PanelPrawy* sklep_;
    bool czyAktywny_ = true;
    float wysokosc_ = 0;
    int dotyk_ = -1;  // the touch dragging the icon, -1 when none
    platform::Point pktStartu_;
    platform::Point pktStartuGlobalny_;
};
