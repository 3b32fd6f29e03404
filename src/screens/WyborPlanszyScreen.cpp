#include "screens/WyborPlanszyScreen.h"

#include "core/Game.h"
#include "core/Plansza.h"
#include "managers/ManagerPlansz.h"

#include <string>

WyborPlanszyScreen::WyborPlanszyScreen(Game& game) : PustyEkran("BOARDS") {
    platform::Handle<Game> g = game.handle<Game>();
    const unsigned set = Game::_set;
    const unsigned ile = ManagerPlansz::ilePlansz(set);
    for (unsigned nr = 1; nr <= ile && nr <= 6; ++nr) {
        const std::string napis = "Board " + std::to_string(nr);
        if (!ManagerPlansz::czyDostepna(set, nr)) {
            dodajNapis(napis + "  (closed)");
            continue;
        }
        dodajPrzycisk(napis, [g, set, nr] {
            Game* game = g.get();
            if (!game) return;
            game->zmienEkran(Game::PLAY_SCREEN);
            if (IScreen* e = game->aktualnyEkran())
                if (auto* plansza = dynamic_cast<Plansza*>(e->plansza())) plansza->wczytajPlansze(set, nr);
        });
    }
}
