#include "core/ZasobyGry.h"

#include "elementy/dynamiczne/Balony.h"
#include "elementy/dynamiczne/Belki.h"
#include "elementy/dynamiczne/Zaczepy_start.h"
#include "elementy/grafiki/PekniecieLiny.h"
#include "elementy/dynamiczne/Skrzynki.h"
#include "elementy/grafiki/StrzalkaMagnesBlue.h"
#include "elementy/grafiki/StrzalkaMagnesRed.h"
#include "elementy/sily/Spowalniacz_Widok.h"
#include "elementy/sily/Sprezyna_Widok.h"
#include "elementy/sily/Wiatrak_Widok.h"
#include "elementy/statyczne/Scenografia.h"

#include <algorithm>

namespace zasoby {

ZasobyGry elementy() {
    ZasobyGry z;
    z.tekstury = {
        "zaczep", "zaczep_brazowy", "zaczep_niebieski",  // Przeszkoda_Widok hooks
        "Pilka",                                         // Pilka_Widok
        "bateria", "bateria_flat",                       // grafiki::Bateria
        "serce_czerwone",                                // grafiki::Serce
        "StrzalkiZestaw",                                // StrzalkiZestaw
        "pochylnia",                                     // Pochylnia_Widok
        "magnes", "magnes_obwodka_kropka",               // Magnes_Widok
        "strzalka_wiatraka",                             // StrzalkaWiatraka
        "Spowalniacz",                                   // Spowalniacz_Widok
        "chmura_2",                                      // Chmura_2_Widok
        "komin",                                         // Komin_Widok
        "chmuraKomin",                                   // ChmuraKomin_Widok
        "linkaLatawca",                                  // Latawiec
        "Balon_wypadanie",                               // Balon_start
        // Manual, on small screens the "_big" bubbles, texts and buttons
        "Dymek1", "Dymek1_big", "Dymek3", "Dymek3_big", "dymek2", "dymek2_big", "btn_next", "btn_next_big",
        "manual_tekst_1", "manual_tekst_1_big", "manual_tekst_2", "manual_tekst_2_big", "manual_tekst_3",
        "manual_tekst_3_big", "manual_tekst_4", "manual_tekst_4_big", "collect_these", "500pts", "2000pts",
        "quarrosHome",
        "manual_tekst_6",                                // Manual_SzerokiePlansze
        "lacznik_zolty", "lacznik_brazowy", "lacznik_niebieski",  // rope eyes and connectors
        "oczko_lancucha", "lacznik_lancucha",                     // chain eyes and connectors
        "lina",                                                   // steel cables
    };
    for (const OpisBalonu* b : {&Balony::zielony_powiazany(), &Balony::zolty_powiazany(),
                                &Balony::fioletowy_powiazany(), &Balony::niebieski()})
        z.tekstury.push_back(b->tekstura);
    // The carriers: picture or clip, own hook picture, hit sounds.
    for (const OpisBalonu* b : Balony::nosiciele()) {
        (b->fpsKlipu > 0 ? z.prefiksy : z.tekstury).push_back(b->tekstura);
        if (!b->teksturaZaczepu.empty()) z.tekstury.push_back(b->teksturaZaczepu);
        z.dzwieki.insert(z.dzwieki.end(), b->dzwiekiUderzen.begin(), b->dzwiekiUderzen.end());
    }
    // Every scenery kind's picture and hook picture.
    for (const OpisScenografii& o : Scenografia::rodzaje()) {
        z.tekstury.push_back(o.tekstura);
        if (!o.teksturaZaczepu.empty()) z.tekstury.push_back(o.teksturaZaczepu);
    }
    z.prefiksy.insert(z.prefiksy.end(), {
        "blur1_", "blur2_", "blur3_",  // Pilka_Widok trails
        "sila_sprezyna_",              // Sprezyna_Widok
        StrzalkaMagnesRed::WYGLAD.klip, StrzalkaMagnesBlue::WYGLAD.klip,
        "wiatrak_obrot_", "wiatrak_blur_",  // Wiatrak_Widok
        "wstazka_latawca_",            // Latawiec
        "Robot_wypadanie_", "reka_machanie_", "Robot_mruganie_",                // Balon_start
        "manual__zaznaczenie_", "manual_wielkaStrzala_", "miejsceZrzutu_",  // Manual
        "rekaDrag_",                                                          // Manual_SzerokiePlansze
        PekniecieLiny::PREFIKS,        // rope and chain cracks
    });
    z.dzwieki.insert(z.dzwieki.end(), {
        "22130319", "22130321",                      // Pilka_Widok hits
        "battery_achievement", "heart_achievement",  // pick-ups
        Sprezyna_Widok::DZWIEK,
        Balony::DZWIEK_UDERZENIA,
        Wiatrak_Widok::DZWIEK_STARTU, Wiatrak_Widok::DZWIEK_PETLI,
    });
    // The hangers: beams, hook, start hinges, hung cloud.
    for (const OpisBelki* b : {&Belki::stalowa(), &Belki::stalowa_krotka()}) z.tekstury.push_back(b->tekstura);
    z.dzwieki.insert(z.dzwieki.end(), Belki::DZWIEKI_UDERZEN.begin(), Belki::DZWIEKI_UDERZEN.end());
    for (const OpisZaczepuStartowego* h : {&Zaczepy_start::lewy(), &Zaczepy_start::prawy()})
        z.tekstury.push_back(h->tekstura);
    z.tekstury.insert(z.tekstury.end(), {"hak", "chmura_podZaczep_1", "linka3"});
    // Every box, the pallet and the explosives: picture, hook picture, break
    // clips, hit and break sounds.
    for (const OpisSkrzynki* o : Skrzynki::rodzaje()) {
        z.tekstury.push_back(o->tekstura);
        if (!o->teksturaZaczepu.empty()) z.tekstury.push_back(o->teksturaZaczepu);
        if (o->klip) {
            for (int n = 1; n <= std::max(1, o->klip->warianty); ++n) z.prefiksy.push_back(o->klip->nazwa(n));
        }
        z.dzwieki.insert(z.dzwieki.end(), o->dzwiekiUderzen.begin(), o->dzwiekiUderzen.end());
        z.dzwieki.insert(z.dzwieki.end(), o->dzwiekiZniszczenia.begin(), o->dzwiekiZniszczenia.end());
    }
    z.czasteczki = {"particle_bateria", "particle_serce", Spowalniacz_Widok::CZASTECZKI};
    return z;
}

}  // namespace zasoby
