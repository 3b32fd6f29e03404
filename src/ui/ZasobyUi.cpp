#include "core/ZasobyGry.h"

namespace zasoby {

ZasobyGry interfejs() {
    ZasobyGry z;
    z.tekstury = {
        "Back_btn",                                   // BackButton
        "bateria_pusta",                              // Bateria
        "PanelLewy_tlo", "PanelPrawy_tlo",            // PanelLewy, PanelPrawy
        "Pause_btn",                                  // PauseButton
        "Play_btn", "Replay_btn",                     // StartButton
        "przeciaganie_obracanie",                     // Przeciaganie
        "troubles",                                   // TroublesWindow
        "wyborPlanszy_btn", "wyborPlanszy_manual_btn", "wyborPlanszy_newForce_btn",
        "wyborPlanszy_newElement_btn", "gwiazdka_wyborPlanszy", "klodka",  // PlanszowyButton
        "Plansze_koniec_btn", "Replay_koniec_btn", "Next_koniec_btn",
        "gwiazdka_punktyKoniec",                      // PlanszaWyniki
    };
    z.czasteczki = {"explosion"};                     // PlanszaWyniki
    z.czcionki = {"Niagara", "Niagara_Engraved_122"};  // PlanszowyButton, PlanszaWyniki
    return z;
}

}  // namespace zasoby
