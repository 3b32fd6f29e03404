#include "elementy/RejestrWidokow.h"

#include "elementy/Przeszkoda_Widok.h"
#include "elementy/Sila_Widok.h"
#include "elementy/dynamiczne/Balon_fioletowy_powiazany_Widok.h"
#include "elementy/dynamiczne/Belka_stalowa_Widok.h"
#include "elementy/dynamiczne/Belka_stalowa_krotka_Widok.h"
#include "elementy/dynamiczne/Hak_Widok.h"
#include "elementy/dynamiczne/Zaczep_start_L_Widok.h"
#include "elementy/dynamiczne/Zaczep_start_P_Widok.h"
#include "elementy/dynamiczne/Chmura_podZaczep_1_Widok.h"
#include "elementy/dynamiczne/Balon_niebieski_Widok.h"
#include "elementy/dynamiczne/Balon_zielony_powiazany_Widok.h"
#include "elementy/dynamiczne/Balon_zolty_powiazany_Widok.h"
#include "elementy/dynamiczne/ChmuraKomin_Widok.h"
#include "elementy/dynamiczne/Nosiciel_Widok.h"
#include "elementy/dynamiczne/Pilka_Widok.h"
#include "elementy/dynamiczne/Skrzynka_Widok.h"
#include "elementy/grafiki/Balon_start.h"
#include "elementy/grafiki/Bateria.h"
#include "elementy/grafiki/Latawiec.h"
#include "elementy/grafiki/PrzeciagalnyImage.h"
#include "elementy/grafiki/Serce.h"
#include "elementy/grafiki/Strzalka_1.h"
#include "elementy/grafiki/Strzalka_2.h"
#include "elementy/manual/Manual.h"
#include "elementy/manual/Manual_SzerokiePlansze.h"
#include "elementy/sily/Magnes_Widok.h"
#include "elementy/sily/Pochylnia_Widok.h"
#include "elementy/sily/Spowalniacz_Widok.h"
#include "elementy/sily/Sprezyna_Widok.h"
#include "elementy/sily/Wiatrak_Widok.h"
#include "elementy/statyczne/Chmura_2_Widok.h"
#include "elementy/statyczne/Komin_Widok.h"
#include "elementy/statyczne/Scenografia.h"
#include "elementy/statyczne/Scenografia_Widok.h"

RejestrWidokow& RejestrWidokow::instance() {
    static RejestrWidokow rejestr;
    return rejestr;
}

RejestrWidokow::RejestrWidokow() {
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Pilka_Widok", przeszkoda<Pilka_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Box_Widok", przeszkoda<Box_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Box_maly_Widok", przeszkoda<Box_maly_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Box_maly_fragile_Widok",
                           przeszkoda<Box_maly_fragile_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Box_stalowy_Widok", przeszkoda<Box_stalowy_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Box_stalowy_maly_Widok",
                           przeszkoda<Box_stalowy_maly_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Paleta_Widok", przeszkoda<Paleta_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Tnt_Widok", przeszkoda<Tnt_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Bomb_Widok", przeszkoda<Bomb_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::ChmuraKomin_Widok", przeszkoda<ChmuraKomin_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.statyczne::Chmura_2_Widok", przeszkoda<Chmura_2_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.statyczne::Komin_Widok", przeszkoda<Komin_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Balon_zielony_powiazany_Widok",
                           przeszkoda<Balon_zielony_powiazany_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Balon_zolty_powiazany_Widok",
                           przeszkoda<Balon_zolty_powiazany_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Balon_fioletowy_powiazany_Widok",
                           przeszkoda<Balon_fioletowy_powiazany_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Balon_niebieski_Widok", przeszkoda<Balon_niebieski_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Balon_bomb_Widok", przeszkoda<Balon_bomb_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Balon_misiek_Widok", przeszkoda<Balon_misiek_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Balon_misiek_chelm_Widok", przeszkoda<Balon_misiek_chelm_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Balon_zielony_lecacy_Widok", przeszkoda<Balon_zielony_lecacy_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Spadochron_Widok", przeszkoda<Spadochron_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Spadochron_TNT_Widok", przeszkoda<Spadochron_TNT_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Belka_stalowa_Widok", przeszkoda<Belka_stalowa_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Belka_stalowa_krotka_Widok", przeszkoda<Belka_stalowa_krotka_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Hak_Widok", przeszkoda<Hak_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Zaczep_start_L_Widok", przeszkoda<Zaczep_start_L_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Zaczep_start_P_Widok", przeszkoda<Zaczep_start_P_Widok>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Chmura_podZaczep_1_Widok", przeszkoda<Chmura_podZaczep_1_Widok>());
    for (const OpisScenografii& opis : Scenografia::rodzaje()) {
        przeszkody.zarejestruj(Scenografia::PAKIET + opis.rodzaj + std::string(SUFIKS),
                               [&opis](std::int32_t id, double x, double y, double rot, double skala,
                                       std::uint32_t warstwa, std::int32_t powiazany) {
                                   return std::make_unique<Scenografia_Widok>(opis, id, x, y, rot, skala, warstwa,
                                                                              powiazany);
                               });
    }
    sily.zarejestruj(std::string(Sprezyna_Widok::KLASA) + std::string(SUFIKS), sila<Sprezyna_Widok>());
    sily.zarejestruj(std::string(Pochylnia_Widok::KLASA) + std::string(SUFIKS), sila<Pochylnia_Widok>());
    sily.zarejestruj(std::string(Magnes_Widok::KLASA) + std::string(SUFIKS), sila<Magnes_Widok>());
    sily.zarejestruj(std::string(Wiatrak_Widok::KLASA) + std::string(SUFIKS), sila<Wiatrak_Widok>());
    sily.zarejestruj(std::string(Spowalniacz_Widok::KLASA) + std::string(SUFIKS), sila<Spowalniacz_Widok>());

    grafiki.zarejestruj(PrzeciagalnyImage::KLASA, grafika<PrzeciagalnyImage>());
    grafiki.zarejestruj(Latawiec::KLASA, grafika<Latawiec>());
    grafiki.zarejestruj(Strzalka_1::KLASA, grafika<Strzalka_1>());
    grafiki.zarejestruj(Strzalka_2::KLASA, grafika<Strzalka_2>());
    grafiki.zarejestruj(Serce::KLASA, dodatek<Serce>());
    grafiki.zarejestruj(grafiki::Bateria::KLASA, dodatek<grafiki::Bateria>());
    grafiki.zarejestruj(Balon_start::KLASA, dodatek<Balon_start>());
    grafiki.zarejestruj(Manual::KLASA, dodatek<Manual>());
    grafiki.zarejestruj(Manual_SzerokiePlansze::KLASA, dodatek<Manual_SzerokiePlansze>());
}

std::unique_ptr<Przeszkoda_Widok> RejestrWidokow::utworzPrzeszkode(const std::string& klasa, std::int32_t id,
                                                                   double posX, double posY, double posRot,
                                                                   double skala, std::uint32_t warstwa,
                                                                   std::int32_t idObiektPowiazany) const {
    return przeszkody.znajdz(klasa + std::string(SUFIKS))(id, posX, posY, posRot, skala, warstwa, idObiektPowiazany);
}

std::unique_ptr<Sila_Widok> RejestrWidokow::utworzSile(const std::string& klasa, std::uint32_t id) const {
    std::unique_ptr<Sila_Widok> sila = sily.znajdz(klasa + std::string(SUFIKS))(id);
    sila->nazwaKlasy = klasa;
    return sila;
}
