/*
 * Makes a hidden back button whose handler holds a Game handle instead of a reference, so a press
 * after the game has ended does nothing.
 */
#include "ui/BackButton.h"

#include "Gizmaro.h"
#include "core/Game.h"
#include "core/Tekstury.h"

BackButton::BackButton(Game& game) : platform::Button(tekstura("Back_btn")) {
    setScale(static_cast<float>(1.0 / Gizmaro::skalaEkranu));
    setVisible(false);
    platform::Handle<Game> gra = game.handle<Game>();
    addEventListener(platform::events::triggered, [gra](platform::Event&) {
        if (Game* g = gra.get()) g->cofnij();
    });
}
