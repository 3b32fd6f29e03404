/*
 * Counts calls to wlacz until kProg is reached, then fades in a hint as a child of the board and
 * records that in the store, so later calls return before counting. A tap fades the image out and
 * destroys it.
 */
#include "ui/TroublesWindow.h"

#include "Gizmaro.h"
#include "core/Plansza.h"
#include "core/Tekstury.h"
#include "platform/display/Image.h"
#include "platform/store/Store.h"
#include "platform/tween/Juggler.h"

TroublesWindow& TroublesWindow::instance() {
    static TroublesWindow okno;
    return okno;
}

void TroublesWindow::wlacz(Plansza& plansza) {
    platform::Store& store = platform::Store::open("troublesWindow");
    const nlohmann::json pokazane = store.get("pokazane");
    if (pokazane.is_boolean() && pokazane.get<bool>()) return;
    // A value of another type counts as not shown; it is handed over here because the set below
    // would replace it.
    if (!pokazane.is_null() && !pokazane.is_boolean()) store.keepUnreadable("pokazane");
    if (++licznikProb < kProg) return;
    store.set("pokazane", true);
    store.flush();
    auto obraz = std::make_unique<platform::Image>(tekstura("troubles"));
    // The board's x is taken off because a child is placed relative to its parent, while the
    // centring is meant for the window.
    obraz->setPosition(static_cast<float>((Gizmaro::szerOkna - obraz->width()) / 2 - plansza.x()), -30.0f);
    obraz->setAlpha(0.0f);
    platform::Image* widok = plansza.addChild(std::move(obraz));
    platform::Juggler::main().tween(*widok, 1.0, platform::Ease::BounceOut).alpha(1.0f).y(20.0f);
    widok->on<platform::TouchEvent>(platform::events::touch, [widok](platform::TouchEvent& e) {
        if (e.phase() != platform::TouchPhase::Ended) return;
        platform::Juggler::main().tween(*widok, 0.2).alpha(0.0f).onComplete([widok] { widok->destroy(); });
    });
}
