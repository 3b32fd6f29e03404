#include "screens/SettingsScreen.h"

#include "Gizmaro.h"
#include "core/Game.h"
#include "platform/store/Store.h"

SettingsScreen::SettingsScreen(Game&) : PustyEkran("SETTINGS") {
    dodajPrzycisk("Notch margins on/off", [] {
        Gizmaro::ustawNotch(!Gizmaro::notch);
        platform::Store& store = platform::Store::open("privacypolicy");
        store.set("notchYES", Gizmaro::notch);
        store.flush();
    });
}
