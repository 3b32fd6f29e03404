#include "core/ZasobyGry.h"

#include "elementy/dynamiczne/Skrzynki.h"
#include "elementy/sily/Sprezyna_Widok.h"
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
        "chmura_2",                                      // Chmura_2_Widok
        "komin",                                         // Komin_Widok
        "chmuraKomin",                                   // ChmuraKomin_Widok
    };
    // Every scenery kind's picture and hook picture.
    for (const OpisScenografii& o : Scenografia::rodzaje()) {
        z.tekstury.push_back(o.tekstura);
        if (!o.teksturaZaczepu.empty()) z.tekstury.push_back(o.teksturaZaczepu);
    }
    z.prefiksy = {
        "blur1_", "blur2_", "blur3_",  // Pilka_Widok trails
        "sila_sprezyna_",              // Sprezyna_Widok
    };
    z.dzwieki = {
        "22130319", "22130321",                      // Pilka_Widok hits
        "battery_achievement", "heart_achievement",  // pick-ups
        Sprezyna_Widok::DZWIEK,
    };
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
    z.czasteczki = {"particle_bateria", "particle_serce"};
    return z;
}

}  // namespace zasoby
