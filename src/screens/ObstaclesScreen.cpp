#include "screens/ObstaclesScreen.h"

#include "core/Game.h"
#include "managers/ManagerPlansz.h"

#include <string>

ObstaclesScreen::ObstaclesScreen(Game&) : PustyEkran("OBSTACLES") {
    unsigned otwarte = 0;
    for (unsigned nr = 1; nr <= ManagerPlansz::ilePlansz(0); ++nr)
        if (ManagerPlansz::czyDostepna(0, nr)) ++otwarte;
    dodajNapis("Open boards of the first set: " + std::to_string(otwarte));
    zapiszMemento();
}
