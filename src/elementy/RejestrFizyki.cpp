#include "elementy/RejestrFizyki.h"

#include "elementy/dynamiczne/Balon_fioletowy_powiazany_Fizyka.h"
#include "elementy/dynamiczne/Belka_stalowa_Fizyka.h"
#include "elementy/dynamiczne/Belka_stalowa_krotka_Fizyka.h"
#include "elementy/dynamiczne/Hak_Fizyka.h"
#include "elementy/dynamiczne/Zaczep_start_L_Fizyka.h"
#include "elementy/dynamiczne/Zaczep_start_P_Fizyka.h"
#include "elementy/dynamiczne/Chmura_podZaczep_1_Fizyka.h"
#include "elementy/dynamiczne/Balon_niebieski_Fizyka.h"
#include "elementy/dynamiczne/Balon_zielony_powiazany_Fizyka.h"
#include "elementy/dynamiczne/Balon_zolty_powiazany_Fizyka.h"
#include "elementy/dynamiczne/ChmuraKomin_Fizyka.h"
#include "elementy/dynamiczne/Nosiciel_Fizyka.h"
#include "elementy/dynamiczne/Pilka_Fizyka.h"
#include "elementy/dynamiczne/Skrzynka_Fizyka.h"
#include "elementy/sily/Magnes_Fizyka.h"
#include "elementy/sily/Pochylnia_Fizyka.h"
#include "elementy/sily/Spowalniacz_Fizyka.h"
#include "elementy/sily/Sprezyna_Fizyka.h"
#include "elementy/sily/Wiatrak_Fizyka.h"
#include "elementy/statyczne/Chmura_2_Fizyka.h"
#include "elementy/statyczne/Komin_Fizyka.h"
#include "elementy/statyczne/Scenografia.h"
#include "elementy/statyczne/Scenografia_Fizyka.h"

#include <string>

RejestrFizyki& RejestrFizyki::instance() {
    static RejestrFizyki rejestr;
    return rejestr;
}

RejestrFizyki::RejestrFizyki() {
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Pilka_Fizyka", przeszkoda<Pilka_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Box_Fizyka", przeszkoda<Box_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Box_maly_Fizyka", przeszkoda<Box_maly_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Box_maly_fragile_Fizyka",
                           przeszkoda<Box_maly_fragile_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Box_stalowy_Fizyka", przeszkoda<Box_stalowy_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Box_stalowy_maly_Fizyka",
                           przeszkoda<Box_stalowy_maly_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Paleta_Fizyka", przeszkoda<Paleta_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Tnt_Fizyka", przeszkoda<Tnt_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Bomb_Fizyka", przeszkoda<Bomb_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::ChmuraKomin_Fizyka", przeszkoda<ChmuraKomin_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.statyczne::Chmura_2_Fizyka", przeszkoda<Chmura_2_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.statyczne::Komin_Fizyka", przeszkoda<Komin_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Balon_zielony_powiazany_Fizyka",
                           przeszkoda<Balon_zielony_powiazany_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Balon_zolty_powiazany_Fizyka",
                           przeszkoda<Balon_zolty_powiazany_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Balon_fioletowy_powiazany_Fizyka",
                           przeszkoda<Balon_fioletowy_powiazany_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Balon_niebieski_Fizyka", przeszkoda<Balon_niebieski_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Balon_bomb_Fizyka", przeszkoda<Balon_bomb_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Balon_misiek_Fizyka", przeszkoda<Balon_misiek_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Balon_misiek_chelm_Fizyka", przeszkoda<Balon_misiek_chelm_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Balon_zielony_lecacy_Fizyka", przeszkoda<Balon_zielony_lecacy_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Spadochron_Fizyka", przeszkoda<Spadochron_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Spadochron_TNT_Fizyka", przeszkoda<Spadochron_TNT_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Belka_stalowa_Fizyka", przeszkoda<Belka_stalowa_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Belka_stalowa_krotka_Fizyka", przeszkoda<Belka_stalowa_krotka_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Hak_Fizyka", przeszkoda<Hak_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Zaczep_start_L_Fizyka", przeszkoda<Zaczep_start_L_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Zaczep_start_P_Fizyka", przeszkoda<Zaczep_start_P_Fizyka>());
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Chmura_podZaczep_1_Fizyka", przeszkoda<Chmura_podZaczep_1_Fizyka>());
    for (const OpisScenografii& opis : Scenografia::rodzaje()) {
        przeszkody.zarejestruj(Scenografia::PAKIET + opis.rodzaj + std::string(SUFIKS),
                               [&opis](platform::physics::Space& space, SimulationWorker* worker, int id, double x,
                                       double y, double rot, double skala, int warstwa, int powiazany) {
                                   return std::make_unique<Scenografia_Fizyka>(opis, space, worker, id, x, y, rot,
                                                                               skala, warstwa, powiazany);
                               });
    }
    sily.zarejestruj("com.zembrikon.elementy.sily.Sprezyna_Fizyka", sila<Sprezyna_Fizyka>());
    sily.zarejestruj("com.zembrikon.elementy.sily.Pochylnia_Fizyka", sila<Pochylnia_Fizyka>());
    sily.zarejestruj("com.zembrikon.elementy.sily.Magnes_Fizyka", sila<Magnes_Fizyka>());
    sily.zarejestruj("com.zembrikon.elementy.sily.Wiatrak_Fizyka", sila<Wiatrak_Fizyka>());
    sily.zarejestruj("com.zembrikon.elementy.sily.Spowalniacz_Fizyka", sila<Spowalniacz_Fizyka>());
}
