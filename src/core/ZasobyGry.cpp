#include "core/ZasobyGry.h"

#include "core/Game.h"

namespace {

void dolacz(std::vector<std::string>& cel, const std::vector<std::string>& z) { cel.insert(cel.end(), z.begin(), z.end()); }

}  // namespace

void ZasobyGry::dodaj(const ZasobyGry& inne) {
    dolacz(tekstury, inne.tekstury);
    dolacz(prefiksy, inne.prefiksy);
    dolacz(dzwieki, inne.dzwieki);
    dolacz(czasteczki, inne.czasteczki);
    dolacz(czcionki, inne.czcionki);
    dolacz(xml, inne.xml);
    dolacz(dane, inne.dane);
}

namespace zasoby {

ZasobyGry rdzen() {
    ZasobyGry z;
    z.tekstury = {"reklama_lokalna", "close_info"};  // ManagerReklam: the local advert screen
    z.dzwieki = {Game::kMuzyka};
    z.dane = {"appData"};         // ManagerPlansz: the enciphered catalogue
    z.xml = {"planszeDodatki"};   // ManagerPlansz: the board extras
    z.czcionki = {"Niagara"};     // the splash title, the advert countdown
    return z;
}

ZasobyGry wszystkie() {
    ZasobyGry z = rdzen();
    z.dodaj(menu());
    z.dodaj(interfejs());
    z.dodaj(elementy());
    return z;
}

}  // namespace zasoby
