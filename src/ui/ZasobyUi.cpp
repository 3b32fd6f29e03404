#include "core/ZasobyGry.h"

#include "ui/PanelPrawy.h"

#include <string>

namespace zasoby {

ZasobyGry interfejs() {
    ZasobyGry z;
    z.tekstury = {
        "Back_btn",                                          // BackButton
        "komunikat_tlo",                                     // OknoKomunikatu
        "bateria_pusta", "bateria_pelna", "bateria_czop",    // Bateria
        "vid_ikonka", "plus_btn",                            // Bateria, PanelPrawy
        "PanelLewy_tlo", "PanelLewy_btn", "Plansze_btn", "Settings_btn",  // PanelLewy
        "PanelPrawy_tlo", "PanelPrawy_btn", "PanelPrawy_rozdzielacz", "Kosz_UP", "Kosz_DOWN",
        "moneta",                                            // PanelPrawy, SilaKontener
        "Pause_btn",                                         // PauseButton
        "Play_btn", "Replay_btn",                            // StartButton
        // Przeciaganie, on small screens the "_big" pair
        "przeciaganie_obracanie", "przeciaganie_obracanieHitArea", "przeciaganie_obracanie_big",
        "przeciaganie_obracanieHitArea_big",
        "troubles",                                          // TroublesWindow
        "wyborPlanszy_btn", "wyborPlanszy_manual_btn", "wyborPlanszy_newForce_btn",
        "wyborPlanszy_newElement_btn", "gwiazdka_wyborPlanszy", "klodka",  // PlanszowyButton
        "Plansze_koniec_btn", "Replay_koniec_btn", "Next_koniec_btn",
        "gwiazdka_punktyKoniec",                             // PlanszaWyniki
        "oknoInfo", "pasek_info", "drag_info", "close_info", // OknoNewsy
    };
    // SilaKontener: the shop's picture pair of every force kind, named by
    // the class name's last part.
    for (const std::string klasa : PanelPrawy::klasySil) {
        const std::string nazwa = klasa.substr(klasa.rfind('.') + 1);
        z.tekstury.push_back(nazwa + "_wglab");
        z.tekstury.push_back(nazwa + "_ikonka");
    }
    z.czasteczki = {"explosion"};                            // PlanszaWyniki
    z.czcionki = {"Niagara", "Niagara_Engraved_122"};        // PanelPrawy, PlanszowyButton, PlanszaWyniki
    return z;
}

}  // namespace zasoby
