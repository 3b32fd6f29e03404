/*
 * Creates the layers in drawing order; the toggle chooses by ukryty, which pokaz() and ukryj() of
 * the subclass must keep up to date.
 */
#include "ui/Panel.h"

Panel::Panel(int szer) : szer(szer) {
    warstwaTla = addChild(std::make_unique<platform::Sprite>());
    warstwaTla->setTouchable(false);
    warstwaZawartosci = addChild(std::make_unique<platform::Sprite>());
    warstwaPrzycisku = addChild(std::make_unique<platform::Sprite>());
}

void Panel::onKlik() {
    if (ukryty) {
        pokaz();
    } else {
        ukryj();
    }
}
