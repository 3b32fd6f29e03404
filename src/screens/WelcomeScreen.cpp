#include "screens/WelcomeScreen.h"

#include "Gizmaro.h"
#include "core/Game.h"
#include "core/ZapisOdczyt.h"
#include "platform/store/Store.h"

#include <cmath>
#include <string>

WelcomeScreen::WelcomeScreen(Game& game) : PustyEkran("GIZMARO") {
    const nlohmann::json notch = platform::Store::open("privacypolicy").get("notchYES");
    if (notch.is_boolean()) Gizmaro::ustawNotch(notch.get<bool>());
    game.ustawBackButton();
    const double gwiazdki = ZapisOdczyt::instance().ileGwiazdek();
    dodajNapis("Stars: " + std::to_string(static_cast<long long>(std::llround(gwiazdki))));
    platform::Handle<Game> g = game.handle<Game>();
    dodajPrzycisk("Play", [g] { if (g) g->zmienEkran(Game::WYBORSETU_SCREEN); });
    dodajPrzycisk("Obstacles", [g] { if (g) g->zmienEkran(Game::OBSTACLES_SCREEN); });
    dodajPrzycisk("Settings", [g] { if (g) g->zmienEkran(Game::SETTINGS_SCREEN); });
}
