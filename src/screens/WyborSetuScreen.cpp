#include "screens/WyborSetuScreen.h"

#include "core/Game.h"
#include "managers/ManagerPlansz.h"

#include <string>

WyborSetuScreen::WyborSetuScreen(Game& game) : PustyEkran("SETS") {
    platform::Handle<Game> g = game.handle<Game>();
    for (unsigned set = 0; set < ManagerPlansz::ileSetow(); ++set) {
        std::string napis = "Set " + std::to_string(set + 1) + "  " + std::to_string(ManagerPlansz::ileUkonczonych(set)) +
                            "/" + std::to_string(ManagerPlansz::ilePlansz(set));
        if (!ManagerPlansz::dostepny(set)) {
            dodajNapis(napis + "  (closed)");
            continue;
        }
        dodajPrzycisk(napis, [g, set] {
            if (!g) return;
            Game::_set = set;
            g->zmienEkran(Game::WYBORPLANSZY_SCREEN);
        });
    }
    zapiszMemento();
}
