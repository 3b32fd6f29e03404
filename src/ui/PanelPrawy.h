#pragma once

#include "managers/DanePlansz.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "ui/Panel.h"

#include <array>
#include <string>
#include <vector>

class SilaKontener;

// The force shop, the right side panel of the play screen: one holder per
// force kind, the board's coin budget with its count and coin pile, the plus
// button that offers a rewarded advert for two coins, and the trash that
// throws the selected force away for its price.
//
// Within one board load monety + wydaneMonety = budget + dodatkoweMonety;
// coins never go below 0, and advert coins never take monety + wydaneMonety
// above LIMIT_MONET.
class PanelPrawy : public Panel {
public:
    static constexpr int SZER = 133;
    static constexpr double LIMIT_MONET = 10;
    static constexpr double NAGRODA = 2;
    static constexpr int ILE_OBRAZKOW = 12;
    static const std::array<const char*, 5> klasySil;
    static const std::array<double, 5> cenySil;

    explicit PanelPrawy(int szer = SZER);
    ~PanelPrawy() override;

    // wydaneMonety = 0; the board calls it at every board load.
    void reset();
    // Fills the shop for the board just loaded.
    void utworzElementy(const std::vector<DostepnaSila>& dane, double budzet);
    void odswiezDostepnosc();

    double monety() const { return monety_; }
    // Redraws the count and the pile, then odswiezDostepnosc.
    void ustawMonety(double n);
    // The price of a full class name; 0 for any other name.
    static double cena(const std::string& nazwaKlasy);
    bool czyStacNa(double cena) const { return cena <= monety_; }
    // A holder's purchase: the price from monety to wydaneMonety. False, and
    // nothing changed, when the coins do not reach.
    bool kupSile(double cena);
    // Refund: the price back from wydaneMonety. False, and nothing changed,
    // for a price that was never spent.
    bool zwrocMonety(const std::string& nazwaKlasy);

    // A rewarded coins advert watched to the end.
    void dodajMonetyZaReklame();
    // Offered only while the reward still fits under the cap.
    void zapalPlusBtn();
    void ukryjPlusBtn();
    bool czyNagrodaSieMiesci() const { return monety_ + wydaneMonety + NAGRODA <= LIMIT_MONET; }
    void pokazUsunSileBtn();
    void ukryjUsunSileBtn();

    void pokaz() override;
    void ukryj() override;
    void ulozPonownie() override;

    platform::Button* pokazUkryjBtn() const { return pokazUkryj; }
    SilaKontener* pierwszyKontener() const { return sily.front(); }
    // The coin-pile pictures now shown.
    int ilePokazanychMonet() const;

    std::vector<DostepnaSila> dane;
    unsigned wydaneMonety = 0;
    double dodatkoweMonety = 0;
    std::array<SilaKontener*, 5> sily{};
    platform::Sprite* kontenerSil = nullptr;
    platform::Sprite* stosMonet = nullptr;
    std::array<platform::Image*, ILE_OBRAZKOW> obrazkiMonet{};
    platform::TextField* monetyTxt = nullptr;
    platform::Image* tloPanelu = nullptr;
    platform::Button* pokazUkryj = nullptr;
    platform::Button* koszBtn = nullptr;
    platform::Button* plusBtn = nullptr;
    platform::Image* ikonaWideo = nullptr;
    double skalaListy = 1;

private:
    void init();
    // Places every part for the window metrics in force.
    void ulozCzesci();
    void ustawPozycje();
    void policzSkale();
    void utworzKontenery();
    void utworzMonety();
    void utworzTekst();
    // Adds n advert coins unless that passes the cap; false when refused.
    bool dodajMonety(double n);
    void onPlus();
    void usunSile();
    void poUkryciu();
    void pokazZawartosc(bool widoczna);
    float xKoszaZamknietego() const;

    double monety_ = 0;
    std::array<platform::Image*, 5> rozdzielacze_{};
};
