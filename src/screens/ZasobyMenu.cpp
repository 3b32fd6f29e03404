/*
 * Lists the textures, texture prefixes and fonts of the menu screens, grouped by the class that
 * uses them. The entries are the same strings those classes pass to tekstura() and TextField, so a
 * rename has to be made in both places.
 */
#include "core/ZasobyGry.h"

namespace zasoby {

ZasobyGry menu() {
    ZasobyGry z;
    z.tekstury = {
        // TloMenu
        "tlo_glowne_lewa", "tlo_glowne_prawa",
        // WelcomeScreen
        "PLAY_main", "BOSSES_main", "OBSTACLES_main", "play_podpis", "bosses_podpis", "obstacles_podpis",
        "Settings_btn", "gwiazdka_punktyFront", "FRONT_lewa", "FRONT_prawa", "chmura_4", "chmura_5", "chmura_12",
        // EkranZKartami, WyborPlanszyScreen
        "Prev3_btn", "Next3_btn",
        // OknoPrivacyPolicy, OknoNotch (their OknoDymek backgrounds first)
        "dymek2", "privacyPolicy_txt", "privacyPolicy_btn", "privacyPolicy_link",
        "dymek_notch", "notch_yes", "notch_no",
        // ObstaclesScreen, ObstacleSprite
        "obstacles_klodka", "KARTA_balloons", "KARTA_hustling_cloud", "KARTA_cheerful_balloon",
        "KARTA_yellow_pipes", "KARTA_chimney", "KARTA_parachute", "KARTA_knight_balloon", "KARTA_tnt",
        "KARTA_steel_beam", "KARTA_bomb",
        // SettingsScreen
        "tlo_vol_slider", "vol_slider_btn", "visit_www_btn", "notch_tick_NO", "notch_tick_YES",
    };
    // A name beginning, not a full texture name, so it is kept apart from the list above.
    z.prefiksy = {"pressToPlay_"};  // OknoPrivacyPolicy
    // WyborSetuScreen uses the first for its counters, and WelcomeScreen the last for the star
    // total.
    z.czcionki = {
        "Niagara",       // PustyEkran, WyborSetuScreen
        "Niagara_abc",   // SettingsScreen
        "PlaytimeFont",  // WelcomeScreen
    };
    return z;
}

}  // namespace zasoby
