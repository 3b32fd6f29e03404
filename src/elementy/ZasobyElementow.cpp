#include "core/ZasobyGry.h"

#include "elementy/Rodzaje.h"
#include "elementy/grafiki/PekniecieLiny.h"

namespace zasoby {

ZasobyGry elementy() {
    ZasobyGry z;
    // Every element kind and force, as its family lists it.
    for (const RodzajPrzeszkody& r : Rodzaje::przeszkody()) z.dodaj(r.zasoby);
    for (const RodzajSily& r : Rodzaje::sily()) z.dodaj(r.zasoby);
    // What the kinds share, and the pictures, pick-ups and extras.
    z.tekstury.insert(z.tekstury.end(), {
        "zaczep", "zaczep_brazowy", "zaczep_niebieski",  // Przeszkoda_Widok hooks
        "bateria", "bateria_flat",                       // grafiki::Bateria
        "serce_czerwone",                                // grafiki::Serce
        "StrzalkiZestaw",                                // StrzalkiZestaw
        "linkaLatawca",                                  // Latawiec
        "Balon_wypadanie",                               // Balon_start
        // Manual, on small screens the "_big" bubbles, texts and buttons
        "Dymek1", "Dymek1_big", "Dymek3", "Dymek3_big", "dymek2", "dymek2_big", "btn_next", "btn_next_big",
        "manual_tekst_1", "manual_tekst_1_big", "manual_tekst_2", "manual_tekst_2_big", "manual_tekst_3",
        "manual_tekst_3_big", "manual_tekst_4", "manual_tekst_4_big", "collect_these", "500pts", "2000pts",
        "quarrosHome",
        "manual_tekst_6",                                         // Manual_SzerokiePlansze
        "lacznik_zolty", "lacznik_brazowy", "lacznik_niebieski",  // rope eyes and connectors
        "oczko_lancucha", "lacznik_lancucha",                     // chain eyes and connectors
        "lina",                                                   // steel cables
    });
    z.prefiksy.insert(z.prefiksy.end(), {
        "wstazka_latawca_",                                                 // Latawiec
        "Robot_wypadanie_", "reka_machanie_", "Robot_mruganie_",            // Balon_start
        "manual__zaznaczenie_", "manual_wielkaStrzala_", "miejsceZrzutu_",  // Manual
        "rekaDrag_",                                                        // Manual_SzerokiePlansze
        PekniecieLiny::PREFIKS,                                             // rope and chain cracks
    });
    z.dzwieki.insert(z.dzwieki.end(), {"battery_achievement", "heart_achievement"});  // pick-ups
    z.czasteczki.insert(z.czasteczki.end(), {"particle_bateria", "particle_serce"});
    return z;
}

}  // namespace zasoby
